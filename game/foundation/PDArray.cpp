/*
 * Handles the nested tables and arrays of the list, along with element replacement and error
 * logging. Typed access goes through TryGetValue, which checks the index and then the element's
 * dynamic type; a mismatch is logged, not thrown, and a getter then returns null.
 */
#include "foundation/PDArray.h"

#include "engine/core/Log.h"
#include "foundation/PDTable.h"

namespace KivoUtility {

std::shared_ptr<PDTable> PDArray::AddTable()
{
    auto table = std::make_shared<PDTable>();
    // Array and caller share this one object, so entries added to the returned table later show up
    // in the array.
    AddValue(table);
    return table;
}

std::shared_ptr<PDArray> PDArray::AddArray()
{
    auto array = std::make_shared<PDArray>();
    AddValue(array);
    return array;
}

std::shared_ptr<PDTable> PDArray::GetTable(int32_t index) const
{
    std::shared_ptr<PDTable> table;
    if (!TryGetValue(index, table)) LogGet(index);
    return table;
}

std::shared_ptr<PDArray> PDArray::GetArray(int32_t index) const
{
    std::shared_ptr<PDArray> array;
    if (!TryGetValue(index, array)) LogGet(index);
    return array;
}

void PDArray::SetTable(int32_t index, std::shared_ptr<PDTable> data)
{
    std::shared_ptr<PDTable> held;
    // The slot must already hold a table. A null data is accepted, after which the slot matches no
    // type and later sets on it are logged as failures.
    if (!TryGetValue(index, held) || !SetValue(index, std::move(data))) LogSet(index);
}

void PDArray::SetArray(int32_t index, std::shared_ptr<PDArray> data)
{
    std::shared_ptr<PDArray> held;
    if (!TryGetValue(index, held) || !SetValue(index, std::move(data))) LogSet(index);
}

bool PDArray::SetValue(int32_t index, std::shared_ptr<ParamData> data)
{
    if (!HasValue(index)) return false;
    mData[static_cast<size_t>(index)] = std::move(data);
    return true;
}

void PDArray::DelValue(int32_t index)
{
    if (HasValue(index)) mData.erase(mData.begin() + index);
}

void PDArray::LogGet(int32_t index)
{
    engine::Log::Error("PDArray can not get:" + std::to_string(index));
}

void PDArray::LogSet(int32_t index)
{
    engine::Log::Error("PDArray can not set:" + std::to_string(index));
}

}  // namespace KivoUtility
