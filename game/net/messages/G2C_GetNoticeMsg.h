#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// A server notice (reply 10007): 564 fixed bytes, then the rest of the body as UTF-16LE content.
class G2C_GetNoticeMsg : public RawNetData {
public:
    /// Bytes of the fixed part.
    static constexpr int32_t FIXED_SIZE = 564;

    /// A body shorter than the fixed part is logged and read as far as it goes, the rest left zero and no
    /// content; it is not refused.
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    std::string GetTitle() const { return KivoUtility::StringEx::FromUnicodeByte(caTitle); }
    std::string GetLink() const { return KivoUtility::StringEx::FromUnicodeByte(caLink); }
    /// The content up to its first NUL; an odd last byte is ignored.
    std::string GetContent() const;

    uint8_t ucSwitch = 0;
    uint8_t ucDialogType = 0;
    std::array<uint8_t, 50> caTitle{};
    std::array<uint8_t, 512> caLink{};
    std::vector<uint8_t> caContent;

private:
    void ReadFixed(std::span<const uint8_t> data, SetBytesParam& p);
};
