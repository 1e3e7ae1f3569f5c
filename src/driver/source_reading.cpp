/*
 * Each reader stamps the start of the read, reads the named source file into its mode's records,
 * and returns 0 when the file was read and 1 when not. ReadSourceAW reads narrow lines, widens
 * them into a store sized by their total character count, then frees the narrow lines.
 */
#include "driver/source_reading.h"

#include <cstddef>
#include <vector>

#include "driver/TimeVcl/time_vcl.h"
#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/line_text_store.h"
#include "model/source_readers.h"
#include "model/text_utils.h"

int ReadSourceA(const std::string& name)
{
    pTimeVcl->ReadFileStart();
    // Any nonzero result of the narrow reader counts as a failed read.
    return OpenFileStrA_TPO(name) != 0 ? 1 : 0;
}

int ReadSourceW(const std::string& name)
{
    pTimeVcl->ReadFileStart();
    DspReadingMzC(name);
    const int code_page = pMoziCode->CodePage;
    // Both UTF-16 byte orders go to the UTF-16 reader; every other code page goes to the UTF-8
    // one.
    const bool utf16 = code_page == TMoziCode::kUtf16Le || code_page == TMoziCode::kUtf16Be;
    const int read = utf16 ? OpenFileUTF16toVecW20TPO(name) : OpenFileUTF8toVecW30TPO(name);
    return read != 0 ? 1 : 0;
}

int ReadSourceAW(const std::string& name)
{
    pTimeVcl->ReadFileStart();
    // Here only a negative result counts as a failed read.
    if (OpenFileStrA_TPO(name) < 0) {
        return 1;
    }
    std::size_t chars = 0;
    for (const SrcDataA& line : pBasicData->vecSrcA) chars += line.RawText.size();
    LineTextStore<SrcDataW> store(chars);
    for (const SrcDataA& line : pBasicData->vecSrcA) store.Add(StrAToStrW(line.RawText));
    store.MakeLines(pBasicData->vecSrcW);
    // The narrow lines were only the way in: the wide records carry the
    // file from here on, so the file is not held twice.
    std::vector<SrcDataA>().swap(pBasicData->vecSrcA);
    return 0;
}

int ReadSourceChH(const std::string& name)
{
    pTimeVcl->ReadFileStart();
    return OpenFileChH_TPO(name) == 0 ? 0 : 1;
}
