#pragma once
// Hand-built records for the loader tests: programs of lines with their
// words, DC operands, DS runs and literals, placed the way the address pass
// places them, and a fresh machine and set of long-lived objects.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "machine/loader/image_family.h"
#include "platform/clocks.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "support/fresh_system.h"

namespace loader_test {

using loader::NarrowImage;
using loader::WideImage;

// Source text of the family from UTF-8.
inline std::u16string TextOf(const WideImage&, std::string_view utf8) { return platform::Utf8ToUtf16Lenient(utf8); }
inline std::string TextOf(const NarrowImage&, std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

template <class F>
typename F::Text T(std::string_view utf8)
{
    return TextOf(F{}, utf8);
}

// A DC operand: a tag, a value and, for a character constant, its text.
struct DcOperand {
    std::string tag;
    std::int32_t value = 0;
    std::string chars;  // ASCII; one item per character
};

inline std::vector<MoziData> Items(std::string_view chars)
{
    std::vector<MoziData> items;
    for (char c : chars) {
        MoziData item;
        item.MoziW = static_cast<char16_t>(c);
        item.WordKazu = 1;
        item.MoziCode = static_cast<unsigned char>(c);
        items.push_back(item);
    }
    return items;
}

// Builds the lines and programs of one family in a TBasicData.
template <class F>
class Records {
public:
    using Line = typename F::Line;

    explicit Records(TBasicData& b) : b_(b) {}

    // A line; its words are given by the setters below.
    Records& Add(std::string_view label, std::string_view op, std::string_view operands = "")
    {
        Line line;
        line.LabelText = T<F>(label);
        line.OpText = T<F>(op);
        line.OprndField = T<F>(operands);
        line.PrgNrOfLine = static_cast<std::int32_t>(F::Prgs(b_).size()) - (in_program_ ? 1 : 0);
        F::Lines(b_).push_back(std::move(line));
        return *this;
    }
    Line& Last() { return F::Lines(b_).back(); }

    // START opens a program (one word 0), END closes it.
    Records& Start(std::string_view name)
    {
        typename F::Prg prg;
        prg.PrgName = T<F>(name);
        prg.StartLine = static_cast<std::int32_t>(F::Lines(b_).size());
        F::Prgs(b_).push_back(prg);
        in_program_ = true;
        return Add(name, "START").Words({0});
    }
    Records& End()
    {
        Add("", "END");
        F::Prgs(b_).back().EndLine = static_cast<std::int32_t>(F::Lines(b_).size()) - 1;
        in_program_ = false;
        return *this;
    }

    // One or two instruction words.
    Records& Words(std::initializer_list<std::int32_t> words)
    {
        Line& line = Last();
        line.word_kazu = static_cast<std::int32_t>(words.size());
        auto it = words.begin();
        line.Word1 = *it;
        if (words.size() > 1) line.Word2 = *(it + 1);
        return *this;
    }
    // Word records (IN, OUT, RPUSH, RPOP); the count is the line's own.
    Records& WordRecords(std::int32_t word_kazu, const std::vector<std::int32_t>& words)
    {
        Line& line = Last();
        line.word_kazu = word_kazu;
        for (std::int32_t w : words) {
            WordData d;
            d.Word = w;
            d.WordTag = "MacroIN";
            line.vecWord.push_back(d);
        }
        return *this;
    }
    // A DS run: the count, held compactly.
    Records& DsRun(std::int32_t count)
    {
        Line& line = Last();
        line.word_kazu = count;
        if (count > 0) {
            WordData d;
            d.WordTag = "DS";
            d.RunKazu = count;
            line.vecWord.push_back(d);
        }
        return *this;
    }
    Records& Dc(std::initializer_list<DcOperand> operands)
    {
        Line& line = Last();
        line.word_kazu = 0;
        for (const DcOperand& o : operands) {
            typename decltype(line.vecOprndAtDC)::value_type rec;
            rec.DataTypeStrFlag = typename decltype(rec.DataTypeStrFlag)::Text(o.tag.begin(), o.tag.end());
            rec.Value = o.value;
            rec.vecMozi = Items(o.chars);
            rec.WordKazu = o.chars.empty() ? 1 : static_cast<std::int32_t>(o.chars.size());
            if (o.tag == "CharConst" || o.tag == "MoziRetuConst" || o.tag == "MoziRetu") {
                rec.WordKazu = static_cast<std::int32_t>(o.chars.size());
            }
            line.word_kazu += rec.WordKazu;
            line.vecOprndAtDC.push_back(rec);
        }
        return *this;
    }
    // A numeric literal of the line (its second word becomes its address).
    Records& Literal(std::int32_t value)
    {
        typename decltype(Last().vecLiteConst)::value_type lite;
        lite.Value = value;
        lite.WordKazu = 1;
        Last().vecLiteConst.push_back(lite);
        return *this;
    }
    Records& CharLiteral(std::string_view chars)
    {
        typename decltype(Last().vecLiteConst)::value_type lite;
        lite.vecMozi = Items(chars);
        lite.WordKazu = static_cast<std::int32_t>(chars.size());
        Last().vecLiteConst.push_back(lite);
        return *this;
    }

    // Gives every line, literal and program its address as the address
    // pass does, and sets the reserved size.
    void Place()
    {
        std::int32_t a = 0;
        auto& lines = F::Lines(b_);
        for (auto& prg : F::Prgs(b_)) {
            prg.AbAdrAtStart = a;
            for (std::int32_t i = prg.StartLine; i < prg.EndLine; ++i) {
                Line& line = lines[static_cast<std::size_t>(i)];
                if (line.OpText.empty()) continue;
                line.IndexInPrg = a - prg.AbAdrAtStart;
                line.LineAdr = a;
                a += line.word_kazu;
            }
            prg.LiteAdrAtStart = a;
            for (std::int32_t i = prg.StartLine; i < prg.EndLine; ++i) {
                Line& line = lines[static_cast<std::size_t>(i)];
                auto* lite = PoolLiteral(line);
                if (lite == nullptr) continue;
                lite->Adr = a;
                for (std::size_t k = 0; k < lite->vecMozi.size(); ++k) {
                    lite->vecMozi[k].Adr = a + static_cast<std::int32_t>(k);
                }
                line.Word2 = a;
                a += PoolWords(*lite);
            }
            prg.PrgWordKazu = a - prg.AbAdrAtStart;
            prg.PrgEndAdr = a - 1;
        }
        b_.ReservedMrySize = a;
    }

    // The address of the line with this label.
    std::int32_t AddressOf(std::string_view label) const
    {
        for (const Line& line : F::Lines(b_)) {
            if (line.LabelText == T<F>(label)) return line.LineAdr;
        }
        return -1;
    }

private:
    TBasicData& b_;
    bool in_program_ = false;
};

// A fresh machine, timer and long-lived objects, the clocks, date and random
// numbers fixed, the console captured by the tests that read it.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetCountersForTests([] { return std::int64_t{1'000'000}; });
        platform::SetLocalNowForTests([](platform::LocalDateTime& t) {
            t = platform::LocalDateTime{2026, 4, 1, 9, 5, 7, 3};
            return true;
        });
        platform::SetRandomForTests([] { return 3; });  // no tip in either family
        o = std::make_unique<test_support::FreshSystem>();
        m = &o->machine;
        o->timer.SetTimeFuncInt(0);
        o->basic.LangIndex = 1;
        m->LangIndex = 1;
    }
    void TearDown() override
    {
        m = nullptr;
        o.reset();
        platform::SetRandomForTests({});
        platform::SetLocalNowForTests({});
        platform::SetCountersForTests({});
    }

    std::unique_ptr<test_support::FreshSystem> o;
    Tcomet2* m = nullptr;
};

}  // namespace loader_test
