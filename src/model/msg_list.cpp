/*
 * Supplies the fixed label texts of narrow records and of the message list, prints the filed wide
 * records, maps record kind codes to labels and formats the location texts.
 */
#include "model/msg_list.h"

#include "platform/console_sink.h"

namespace {

// The same order as MsgRecA::MsgLabels: four Japanese labels in CP932 bytes, then four English
// ones.
constexpr const char* kMsgRecALabels[MsgRecA::kLabelCount] = {
    "\x83\x47\x83\x89\x81\x5b\x81\x46\x20",  // "エラー： "
    "\x8c\x78\x8d\x90\x81\x46\x20",          // "警告： "
    "\x92\x8d\x88\xd3\x81\x46\x20",          // "注意： "
    "\x83\x81\x83\x82\x81\x47\x20",          // "メモ； "
    "Error: ",
    "Warning: ",
    "Note: ",
    "Memo: ",
};

}  // namespace

MsgRecA::MsgRecA() {
    for (std::size_t i = 0; i < kLabelCount; ++i) MsgLabels[i] = kMsgRecALabels[i];
}

// The entries follow LabelIndex order, and the last, empty entry is kLabelNone.
TMsgList::TMsgList()
    : MsgLabelJ{u"エラー： ", u"警告： ", u"仕様 ", u"注意： ", u"メモ； ", u"_DEBUG: ", u""},
      MsgLabelE{u"Error: ", u"Warning: ", u"Spec. ", u"Note: ", u"Memo: ", u"_DEBUG: ", u""},
      global_guard_(pMsgList, this) {}

void TMsgList::ClearMsgList() {
    MsgListA.clear();
    MsgListW.clear();
}

int TMsgList::DspMsgList() const {
    for (const MsgRecW& rec : MsgListW) {
        for (const MsgTextW16& line : rec.MsgLines) {
            // Lines that were never written read as empty, so the first empty line marks the end
            // of the written ones.
            if (line.empty()) break;
            platform::OutW() << line.view() << platform::endl;
        }
        if (!rec.MsgTextA.empty()) {
            platform::OutA() << platform::Cp932(rec.MsgTextA) << platform::endl;
        } else {
            platform::OutW() << rec.MsgTextW.view() << platform::endl;
        }
    }
    return 0;
}

const std::u16string& TMsgList::LabelOfKind(std::int32_t kind, int lang_index) const {
    // Index 0 selects Japanese and any other index selects English. The Spec and Debug labels are
    // never returned here.
    const auto& labels = lang_index == 0 ? MsgLabelJ : MsgLabelE;
    switch (kind) {
        case kMsgKindError: return labels[kLabelError];
        case kMsgKindWarning: return labels[kLabelWarning];
        case kMsgKindNote: return labels[kLabelNote];
        case kMsgKindMemo: return labels[kLabelMemo];
        default: return labels[kLabelNone];
    }
}

// For example, ("GetSetCS", 12) gives "GetSetCS line=12 ".
std::string SrcLineLocStr(std::string_view file_name, std::int32_t n) {
    std::string text(file_name);
    text += " line=";
    text += std::to_string(n);
    text += ' ';
    return text;
}

std::string SrcLineLocStrEx(std::string_view file_name, std::int32_t n, std::string_view text) {
    return SrcLineLocStr(file_name, n) + std::string(text);
}

// All three arguments are ignored.
std::string MsgLocationStr(std::string_view, std::string_view, std::string_view) { return std::string(); }
