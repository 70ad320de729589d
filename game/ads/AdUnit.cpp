/*
 * Reads one ad from the wire and derives its local file name, with a separate check that a name
 * stays within one folder.
 */
#include "ads/AdUnit.h"

int32_t AdUnit::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    m_Id = Raw_SetBytes_Int(data, p);
    m_Version = Raw_SetBytes_Int(data, p);
    m_Type = Raw_SetBytes_Byte(data, p);
    Raw_SetBytes_Str16(data, p, m_Name);
    Raw_SetBytes_Str16(data, p, m_PackageName);
    Raw_SetBytes_Str16(data, p, m_Addr);
    Raw_SetBytes_Str16(data, p, m_Url);
    // Must follow the reads above, since it uses the type, id and URL.
    m_FileName = MakeFileName(m_Type, m_Id, m_Url);
    return Finish(p);
}

std::string AdUnit::MakeFileName(int32_t type, int32_t id, std::string_view url)
{
    if (url.empty()) return {};
    const size_t slash = url.find_last_of("/\\");
    std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
    // Without a '?', find gives npos and the whole segment stays. Type 0, id 7 and
    // "a/clip.mp4?v=2" give "0_7_clip.mp4".
    segment = segment.substr(0, segment.find('?'));
    return std::to_string(type) + "_" + std::to_string(id) + "_" + std::string(segment);
}

bool AdUnit::IsPlainFileName(std::string_view name)
{
    // The explicit length 3 keeps the NUL in the searched set; without it the set would end before
    // the NUL.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
