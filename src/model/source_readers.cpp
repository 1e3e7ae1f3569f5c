// The four source readers of TSessionData and the reading notice of the
// wide modes. Every reader takes a CR directly before an LF as part of the
// line end, so files written on Windows read the same here.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/bounded_text.h"
#include "model/line_text_store.h"
#include "model/msg_list.h"
#include "model/session_data.h"
#include "model/source_readers.h"
#include "model/text_utils_convert.h"
#include "model/text_utils_trim.h"
#include "model/unreadable_reason.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

namespace {

using platform::endl;
using platform::OutA;
using platform::OutW;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// "NH" limits: the longest piece one line input takes, the characters a row
// keeps, and the lines a file may have.
constexpr std::size_t kPieceChars = 104;
constexpr std::size_t kRowTextChars = 80;
constexpr int kMaxLinesN = 310;

// The lines of a text file: split at LF, a CR before the LF dropped; a file
// that ends with its line end has no empty line after it.
std::vector<std::string_view> SplitTextLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t lf = bytes.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::size_t text_end = end;
        if (lf != std::string_view::npos && text_end > start && bytes[text_end - 1] == '\r') --text_end;
        lines.push_back(bytes.substr(start, text_end - start));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

// The text as a text-mode stream gives it: every CR LF becomes LF.
std::string FoldCrLf(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

// The pieces that a line input of at most kPieceChars characters gives: a
// piece ends after its LF or after kPieceChars characters.
std::vector<std::string_view> SplitPieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t len = 0;
        while (start + len < text.size() && len < kPieceChars) {
            ++len;
            if (text[start + len - 1] == '\n') break;
        }
        pieces.push_back(text.substr(start, len));
        start += len;
    }
    return pieces;
}

// The text in CP932, as every narrow pipeline keeps its source: a line in
// UTF-8 becomes CP932 (a byte order mark at the start goes), any other line
// is CP932 already. Line ends stay as they are.
std::string Cp932Lines(std::string_view text)
{
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        const std::string_view line = text.substr(start, end - start);
        out += platform::IsValidUtf8(line) ? Utf8ToStrA(line) : std::string(line);
        if (lf == std::string_view::npos) break;
        out += '\n';
        start = lf + 1;
    }
    return out;
}

std::string_view CutLineEnd(std::string_view text)
{
    text = UpToNul(text);
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") return text.substr(0, text.size() - 2);
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) return text.substr(0, text.size() - 1);
    return text;
}

// What a reader says, after the file's name, about a file that is there
// but cannot be read, or that cannot be reached to tell (a missing one keeps
// the wording about a misspelling).
std::string CannotReadSentence(bool japanese, const platform::ReadProblem& problem)
{
    const std::string reason = UnreadableReason(problem, japanese);
    if (problem.unreachable) {
        return japanese ? "ファイルまでたどり着けません（" + reason + "）。"
                        : "It cannot be reached: " + reason + ".";
    }
    return japanese ? "ファイルはありますが読み込めません（" + reason + "）。"
                    : "It exists but cannot be read: " + reason + ".";
}

// Files the failure of a wide reader in the message list and prints it.
void ReportWideOpenFailure(const std::string& name, int lang_index, const platform::ReadProblem& problem)
{
    MsgRecW rec;
    rec.MsgKind = kMsgKindError;
    rec.MsgLabel = lang_index == 0 ? pMsgList->MsgLabelJ[TMsgList::kLabelError]
                                   : pMsgList->MsgLabelE[TMsgList::kLabelError];
    const std::u16string subject = QuoteStrW(Utf8ToStrW(name));
    rec.MsgSubject = subject;
    if (lang_index == 0) {
        rec.MsgLines[0] = subject + u" (binary mode)を開くことができません。 ";
        rec.MsgLines[1] = problem.missing ? u"ミススペル あるいは ファイルが存在しない。 *"
                                          : Utf8ToStrW(CannotReadSentence(true, problem)) + u" *";
    } else {
        rec.MsgLines[0] = u"The file " + subject + u" does not open on binary mode. \n";
        rec.MsgLines[1] = problem.missing ? u"Misspellings?  \nOr the file does not exist there. *"
                                          : Utf8ToStrW(CannotReadSentence(false, problem)) + u" *";
    }
    OutW() << endl << rec.MsgLines[0].view() << rec.MsgLines[1].view() << endl;
    pMsgList->MsgListW.push_back(std::move(rec));
}

}  // namespace

int TSessionData::DspReadingMzC(const std::string& name)
{
    if (pMoziCode->DetBOM_MzC(name).empty()) pMoziCode->Det_sjisMzC(name);
    if (pBasicData->SimpleTitleIndex < 0 || pBasicData->SimpleTitleIndex > 1) pBasicData->SimpleTitleIndex = 0;
    const bool short_form = pBasicData->SimpleTitleIndex == 1;

    OutA() << endl;
    if (LangIndex != 0) {
        if (short_form) {
            OutA() << "* Reading " << name << endl << endl;
        } else {
            OutA() << "* Reading " << name << "   " << pMoziCode->MoziCodeName << endl << endl;
        }
    } else if (short_form) {
        OutA() << "'" << name << "'    " << " を読み込みます。 " << endl;
    } else {
        OutA() << "'" << name << "'    " << pMoziCode->MoziCodeName;
    }
    return 0;
}

int TSessionData::OpenFileChH_TPO(const std::string& name)
{
    const bool japanese = LangIndex == 0;
    OutA() << endl;
    if (japanese) {
        OutA() << "'" << name << "' を読み込みます。" << endl;
    } else {
        OutA() << "Reading " << name << "." << endl;
    }

    platform::ReadProblem problem;
    const std::optional<std::string> bytes = platform::ReadWholeFile(name, problem);
    if (!bytes) {
        // Both passes fail to open the file.
        OutA() << "5BD36104: Fail to open " << name << endl;
        pBasicData->MaxLineKazuAText = 0;
        OutA() << "5BD32222: Fail to open " << name << endl;
        if (japanese) {
            OutA() << endl << "'" << name << "' を開くことができません。 "
                   << (problem.missing ? "ミススペル あるいは ファイルが存在しない。"
                                       : CannotReadSentence(true, problem))
                   << endl;
        } else if (problem.missing) {
            OutA() << endl << "The file " << name << " does not open. " << "Misspellings?" << endl
                   << "Or the file does not exist there." << endl;
        } else {
            OutA() << endl << "The file " << name << " does not open. " << CannotReadSentence(false, problem)
                   << endl;
        }
        return 1;
    }

    const std::string text = Cp932Lines(FoldCrLf(*bytes));
    const std::vector<std::string_view> pieces = SplitPieces(text);

    // First pass: count the pieces and warn once about a long line.
    bool warned = false;
    int count = 0;
    for (std::string_view piece : pieces) {
        ++count;
        const std::size_t length = UpToNul(piece).size();
        if (!warned && length > kRowTextChars) {
            warned = true;
            if (japanese) {
                OutA() << "警告： " << count << " 行目： " << "一行の中に " << length << " 文字ある。 "
                       << "ソースコード一行の制限文字数 " << static_cast<int>(kRowTextChars)
                       << " 文字（独自仕様）を超えている。 "
                       << "エラーにはなりませんが、制限文字数以上は読み込みません。 " << endl;
            } else {
                OutA() << "Warning : " << "line " << count << ": " << "There are " << length
                       << " characters in the line. " << "The assembler does not read more than "
                       << static_cast<int>(kRowTextChars) << " characters in a line. (Spec. of orvane): "
                       << "This could cause an error to assemble the line. " << endl;
            }
        }
    }
    if (count > kMaxLinesN) {
        if (japanese) {
            OutA() << "メモ： " << "ソースコードのおおよその制限" << "（一つのファイルにつき） " << kMaxLinesN
                   << "行 を超えています。" << "行数を減らす工夫をしてご利用ください。 ";
        } else {
            OutA() << "Note : " << "There is a limitation to the number of " << "the lines in a source code file. "
                   << "The maximum is " << kMaxLinesN << " lines in a file. " << "There are " << count
                   << " lines in your source code. " << "You are expected to decrease the lines in your file. ";
        }
        OutA() << endl;  // the next note starts on a line of its own
        return 1;
    }
    pBasicData->MaxLineKazuAText = count;

    // Second pass: every piece becomes a row of at most 80 characters.
    const auto n = static_cast<std::size_t>(count);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view piece = pieces[k];
        RawRowN[k] = CutLineEnd(piece.substr(0, kRowTextChars));
    }
    RawRowN[n].clear();
    RawRowN[n + 1] = std::string(1, '\xFF');
    return 0;
}

int TSessionData::OpenFileStrA_TPO(const std::string& name)
{
    const bool japanese = LangIndex == 0;
    OutA() << endl;
    if (japanese) {
        OutA() << "'" << name << "' を読み込みます。 " << endl;
    } else {
        OutA() << "Reading " << name << ". " << endl;
    }

    platform::ReadProblem problem;
    const std::optional<std::string> bytes = platform::ReadWholeFile(name, problem);
    if (!bytes) {
        if (japanese) {
            OutA() << endl << "'" << name << "' を開くことができません。 "
                   << (problem.missing ? "ミススペル あるいは ファイルが存在しない。 *"
                                       : CannotReadSentence(true, problem) + " *")
                   << endl;
        } else if (problem.missing) {
            OutA() << endl << "The file " << name << " does not open. " << "Misspellings?" << endl
                   << "Or the file does not exist there. * " << endl;
        } else {
            OutA() << endl << "The file " << name << " does not open. " << CannotReadSentence(false, problem)
                   << " * " << endl;
        }
        return -1;
    }

    std::string_view text(*bytes);
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    LineTextStore<SrcDataA> store(text.size());
    for (std::string_view line : SplitTextLines(text)) {
        // A line in UTF-8 becomes CP932; any other line is CP932 already.
        if (platform::IsValidUtf8(line)) {
            store.Add(Utf8ToStrA(line));
        } else {
            store.Add(line);
        }
    }
    store.MakeLines(pBasicData->vecSrcA);
    return 0;
}

int TSessionData::OpenFileUTF16toVecW20TPO(const std::string& name)
{
    platform::ReadProblem problem;
    const std::optional<std::string> bytes = platform::ReadWholeFile(name, problem);
    if (!bytes) {
        ReportWideOpenFailure(name, LangIndex, problem);
        return -4;
    }

    // Code units from byte pairs in the file's order; the missing last byte
    // of an odd-sized file counts as 0xFF.
    const bool big_endian = pMoziCode->CodePage == TMoziCode::kUtf16Be;
    const std::string& raw = *bytes;
    std::u16string units;
    units.reserve(raw.size() / 2 + 1);
    for (std::size_t i = 0; i < raw.size(); i += 2) {
        const auto first = static_cast<unsigned char>(raw[i]);
        const auto second = i + 1 < raw.size() ? static_cast<unsigned char>(raw[i + 1]) : 0xFFu;
        units += big_endian ? static_cast<char16_t>(first << 8 | second) : static_cast<char16_t>(second << 8 | first);
    }

    LineTextStore<SrcDataW> store(units.size());
    const std::u16string_view all(units);
    std::size_t start = (!units.empty() && units[0] == u'\xFEFF') ? 1 : 0;
    // A line ends at CR LF or at a lone LF; the file ends with its last unit,
    // so the text after the last line end is a line too (empty after a
    // final line end).
    for (std::size_t i = start; i < units.size(); ++i) {
        if (units[i] != u'\n') continue;
        std::size_t end = i;
        if (end > start && units[end - 1] == u'\r') --end;
        store.Add(all.substr(start, end - start));
        start = i + 1;
    }
    store.Add(all.substr(std::min(start, units.size())));
    store.MakeLines(pBasicData->vecSrcW);
    return 0;
}

int TSessionData::OpenFileUTF8toVecW30TPO(const std::string& name)
{
    platform::ReadProblem problem;
    const std::optional<std::string> bytes = platform::ReadWholeFile(name, problem);
    if (!bytes) {
        ReportWideOpenFailure(name, LangIndex, problem);
        return -3;
    }

    LineTextStore<SrcDataW> store(bytes->size());
    const std::vector<std::string_view> texts = SplitTextLines(*bytes);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::string_view text = texts[k];
        if (k == 0 && !pMoziCode->BomText.empty()) {
            if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
            store.Add(Utf8ToStrW(text));
            continue;
        }
        store.Add(pMoziCode->CodePage == TMoziCode::kUtf8 ? Utf8ToStrW(text) : shift_jis_to_utf_16(text));
    }
    store.MakeLines(pBasicData->vecSrcW);
    return 0;
}

int DspReadingMzC(const std::string& name) { return pSessionData->DspReadingMzC(name); }
int OpenFileChH_TPO(const std::string& name) { return pSessionData->OpenFileChH_TPO(name); }
int OpenFileStrA_TPO(const std::string& name) { return pSessionData->OpenFileStrA_TPO(name); }
int OpenFileUTF16toVecW20TPO(const std::string& name) { return pSessionData->OpenFileUTF16toVecW20TPO(name); }
int OpenFileUTF8toVecW30TPO(const std::string& name) { return pSessionData->OpenFileUTF8toVecW30TPO(name); }
