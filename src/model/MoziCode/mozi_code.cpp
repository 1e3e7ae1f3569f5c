/*
 * Decides the character code of a source file in two steps on the TMoziCode record. DetBOM_MzC
 * reads the whole file and sets the kind, the mark text, the code page and the description from
 * its first three bytes. When there is no mark it leaves CodePage as it was, and Det_sjisMzC then
 * reads the file again, counts its bytes and settles on Shift-JIS or UTF-8. The free functions
 * forward to the record held in pMoziCode.
 */
#include "model/MoziCode/mozi_code.h"

#include <optional>

#include "model/text_utils_convert.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"
#include "platform/file_system.h"

namespace {

// True when the text holds a byte of a multi-byte UTF-8 sequence.
bool HasNonAscii(const std::string& bytes)
{
    // Any byte at 0x80 or above counts; the test does not check whether the sequence is valid.
    for (unsigned char byte : bytes) {
        if (byte >= 0x80) return true;
    }
    return false;
}

}  // namespace

void TMoziCode::SetName(const char* name)
{
    MoziCodeName = name;
    MoziCodeNameW.assign(MoziCodeName.begin(), MoziCodeName.end());  // the descriptions are ASCII
}

std::string TMoziCode::DetBOM_MzC(const std::string& name)
{
    // An empty name or a file that fails to open prints a message and returns "" with every field
    // unchanged.
    if (name.empty()) {
        platform::OutA() << "fname is empty." << platform::endl;
        return std::string();
    }
    const std::optional<std::string> bytes = platform::ReadWholeFile(name);
    if (!bytes) {
        platform::OutA() << "Error: Fail to open " << name << "." << platform::endl;
        return std::string();
    }
    platform::OutA() << platform::endl;
    // Missing bytes of a short file count as 0.
    unsigned char head[3] = {0, 0, 0};
    // A short file leaves zeros in the tail of head, so a two-byte file FF FE still matches the
    // UTF-16 LE mark.
    for (std::size_t i = 0; i < 3 && i < bytes->size(); ++i) head[i] = static_cast<unsigned char>((*bytes)[i]);

    // The three-byte UTF-8 mark is tested first; the two UTF-16 marks need only the first two
    // bytes.
    if (head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        MoziKind = kUtf8Bom;
        BomText = "EFBBBF";
        CodePage = kUtf8;
        SetName("utf-8 with bom(EF BB BF)");
    } else if (head[0] == 0xFF && head[1] == 0xFE) {
        MoziKind = kUtf16Bom;
        BomText = "FFFE";
        CodePage = kUtf16Le;
        SetName("utf-16 le(FF FE)");
    } else if (head[0] == 0xFE && head[1] == 0xFF) {
        MoziKind = kUtf16Bom;
        BomText = "FEFF";
        CodePage = kUtf16Be;
        SetName("utf-16 be(FE FF)");
    } else {
        // The code page stays until the byte count decides it.
        MoziKind = kNoBom;
        BomText.clear();
        SetName("utf-8 or sjis");
    }
    return BomText;
}

std::int32_t TMoziCode::Det_sjisMzC(const std::string& name)
{
    const std::optional<std::string> bytes = platform::ReadWholeFile(name);
    if (!bytes) {
        platform::OutA() << "Fail to open " << name << "." << platform::endl;
        return -1;
    }
    std::int32_t ascii = 0;
    std::int32_t sjis = 0;
    std::int32_t non = 0;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const auto byte = static_cast<unsigned char>((*bytes)[i]);
        // Bytes up to 0x7E count as ASCII. 0x7F and any byte that is not a CP932 lead byte count
        // as "non".
        if (byte <= 0x7E) {
            ++ascii;
        } else if (platform::IsCp932LeadByte(byte)) {
            ++sjis;
            // A lead byte in last place steps i past the end, which just ends the loop.
            ++i;  // the trail byte, whatever it is
        } else {
            ++non;
        }
    }
    platform::OutA() << "MoziKazu(ascii, sjis, non)=(" << ascii << ", " << sjis << ", " << non << ")"
                     << platform::endl;

    // Japanese UTF-8 can pass the Shift-JIS count; well-formed UTF-8 with
    // multi-byte characters is therefore taken as UTF-8 first.
    const bool utf8 = HasNonAscii(*bytes) && platform::IsValidUtf8(*bytes);
    // Shift-JIS wins only when the file is not UTF-8 with multi-byte characters and has no "non"
    // byte. A pure-ASCII file therefore becomes Shift-JIS and returns 932.
    if (!utf8 && non <= 0) {
        CodePage = kSjis;
        SetName("sjis");
        return kSjis;
    }
    // UTF-8 returns -1, the same value as a failed open. The two differ only in that a failed open
    // leaves CodePage and the name untouched.
    CodePage = kUtf8;
    SetName("utf-8");
    return -1;
}

// These need pMoziCode to point at a live record, which the TMoziCode constructor registers
// through its guard.
std::string DetBOM_MzC(const std::string& name) { return pMoziCode->DetBOM_MzC(name); }
std::int32_t Det_sjisMzC(const std::string& name) { return pMoziCode->Det_sjisMzC(name); }

std::u16string shift_jis_to_utf_16(std::string_view text) { return StrAToStrW(text); }
