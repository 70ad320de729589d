#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "net/NetFieldVisitor.h"

/// Base of every record the client sends. A record lists its public fields once, in wire order, in Fields;
/// the writer, the generic reader and the byte count all walk that list, so the layout is written down once.
class NetData {
public:
    virtual ~NetData() = default;

    /// Hands every wire field to the visitor in order. A derived record calls its base's Fields first.
    virtual void Fields(NetFieldVisitor& visitor);

    /// The record's own class.
    std::type_index GetThisType() const { return typeid(*this); }
    /// The record's bytes: its fields, little-endian, back to back.
    std::vector<uint8_t> GetBytes() const;
    /// Appends the record's bytes to the list.
    void GetBytes(std::vector<uint8_t>& list) const;
    /// Fills the record from the start of the bytes; false, the record partly filled, when they end too soon.
    bool SetBytes(std::span<const uint8_t> data);
    /// Fills the record from the start of the list.
    bool SetBytes(const std::vector<uint8_t>& list);
    /// Fills the record from the bytes at beginIndex.
    bool SetBytes(std::span<const uint8_t> data, int32_t beginIndex);
    /// The record's size on the wire.
    uint32_t GetByteCount() const;
    /// The wire size of a new record of class T.
    template <typename T>
    static uint32_t GetByteCount()
    {
        return T().GetByteCount();
    }

    /// Fills a str16z pair: the count (UTF-8 length + 1) and the bytes with their closing NUL.
    static void SetStr16z(const std::string& text, int16_t& count, std::vector<uint8_t>& bytes);
    /// The same with an unsigned count.
    static void SetStr16z(const std::string& text, uint16_t& count, std::vector<uint8_t>& bytes);

private:
    /// Fills bytes with at most maxCount - 1 bytes of the text and a NUL; the count.
    static size_t FillStr16z(const std::string& text, size_t maxCount, std::vector<uint8_t>& bytes);
};
