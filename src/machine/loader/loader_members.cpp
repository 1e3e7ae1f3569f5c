// The entry points of the loader on the global objects, one table per
// family: each names its template, its records and its description.
#include "machine/loader/address_index.h"
#include "machine/loader/char_table_dump_source.h"
#include "machine/loader/dump_writer.h"
#include "machine/loader/image_family.h"
#include "machine/loader/link.h"
#include "machine/loader/memory_image.h"
#include "machine/loader/size_check.h"

using loader::NarrowImage;
using loader::WideImage;

// The memory image of one program.
#define IMAGE_MEMBER(name, family, desc, pipe) \
    int name(std::int32_t p) { return loader::LayProgram<family>({*pBasicData, *pComet2, pipe}, desc, p); }
// Each entry wraps LayProgram for one program on the global basic data and machine, with the
// family's image description and findings pipeline; it returns LayProgram's own result.
IMAGE_MEMBER(SetMemoryNW10GM, WideImage, loader::kImageWide, findings::kNW)
IMAGE_MEMBER(SetMemoryNA10GM, NarrowImage, loader::kImageNarrow, findings::kNA)
#undef IMAGE_MEMBER

int SetMemoryNA(std::int32_t address, std::int32_t value) { return loader::StoreRefusingChanges(*pComet2, address, value); }

// The size check.
#define SIZE_MEMBER(name, family, pipe) \
    int name() { return loader::CheckMaxMrySize<family>(*pBasicData, pipe); }
// The link reads a negative result as a failed size check; findings go through the named pipeline.
SIZE_MEMBER(CkMaxMrySizeNW, WideImage, findings::kNW)
SIZE_MEMBER(CkMaxMrySizeNA, NarrowImage, findings::kNA)
#undef SIZE_MEMBER

// Lines and labels by address.
#define ADDRESS_MEMBERS(line_name, labels_name, family)                                                    \
    std::int32_t line_name(std::int32_t a) { return loader::AddressIndex<family>(*pBasicData).LineAt(a); } \
    family::Text labels_name(std::int32_t a) { return loader::AddressIndex<family>(*pBasicData).LabelsAt(a); }
ADDRESS_MEMBERS(GetLineAtAdrNW, GetLabelsAtAdrNW, WideImage)
ADDRESS_MEMBERS(GetLineAtAdrNA, GetLabelsAtAdrNA, NarrowImage)
#undef ADDRESS_MEMBERS

int SetAdrToLineNW() { return loader::FillAdrToLine(loader::AddressIndex<WideImage>(*pBasicData), *pComet2); }

// The link steps.
#define LINK_MEMBER(name, desc) \
    int name(const loader::LinkGame& game) { return loader::RunLink(desc, *pBasicData, *pComet2, game); }
// Each link entry runs the shared link sequence with its mode's description on the global basic
// data and machine. The caller supplies the counters and the error sum.
LINK_MEMBER(Link31NWPGM, loader::kLinkWP)
LINK_MEMBER(Link31NWGM, loader::kLinkNW)
LINK_MEMBER(LinkNarrowAP, loader::kLinkAP)
LINK_MEMBER(LinkNarrowNA, loader::kLinkNA)
#undef LINK_MEMBER

// The dump writers.
namespace {

// All three dump writers come through here. It takes the machine, basic data, timer and the
// assembled file's name from the globals at the time of the call.
int WriteDump(const loader::DumpDesc& d, const loader::DumpSource& source, const std::string& file_name,
              const loader::DumpWritten& written)
{
    // DumpEnv holds references, so these globals must stay in place until the write returns.
    return loader::WriteRegMryDump(d, source, *pComet2, {*pBasicData, *pTimeVcl, pDspFileNames->AssembledFileName},
                                   file_name, written);
}

}  // namespace

// The record-based writers build their source from the family's line records and pass the same
// description to the writer.
#define DUMP_MEMBER(name, family, desc)                                                                            \
    int name(const std::string& file_name, const loader::DumpWritten& written)                                     \
    {                                                                                                              \
        return WriteDump(desc, loader::RecordDumpSource<family>(*pBasicData, *pComet2, desc), file_name, written); \
    }
DUMP_MEMBER(DspRegMry70NW, WideImage, loader::kDumpNW)
DUMP_MEMBER(DspRegMry68NA, NarrowImage, loader::kDumpNA)
#undef DUMP_MEMBER

int DspRegMry68NH(const std::string& file_name, const loader::DumpWritten& written)
{
    // The NH dump takes its source from the basic data, the label space and the machine rather
    // than from one family's line records, so it has no family template.
    return WriteDump(loader::kDumpNH, loader::CharTableDumpSource(*pBasicData, *pLabelSpace, *pComet2), file_name,
                     written);
}
