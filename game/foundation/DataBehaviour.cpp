/*
 * Stores values by key in five independent lists, one for each value type; the type of the value
 * argument selects the list, so one key can hold an int and a string side by side. The public
 * overloads forward to the Get, Set and Pop templates, which search linearly from the front. For
 * serialization, each list is exposed as string texts: PairsText builds them, and ReadPairs parses
 * them back through ConvertHelper.
 */
#include "foundation/DataBehaviour.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "foundation/ConvertHelper.h"
#include "foundation/FormatArg.h"
#include "foundation/NumberFormat.h"

namespace {

template <typename Pair>
auto FindPair(std::vector<Pair>& list, const std::string& key) {
    return std::find_if(list.begin(), list.end(), [&](const Pair& p) { return p.mKey == key; });
}

template <typename Pair, typename V>
bool Get(const std::vector<Pair>& list, const std::string& key, V& value) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Pair& p) { return p.mKey == key; });
    if (it == list.end()) return false;
    value = it->mValue;
    return true;
}

// Only the first pair with the key is changed. A new key goes to the end, so insertion order is
// kept and this path never creates a duplicate.
template <typename Pair, typename V>
void Set(std::vector<Pair>& list, const std::string& key, const V& value) {
    auto it = FindPair(list, key);
    if (it != list.end()) {
        it->mValue = value;
        return;
    }
    Pair p;
    p.mKey = key;
    p.mValue = value;
    list.push_back(std::move(p));
}

// Only the first match is removed; if a loaded list holds the key twice, the next lookup finds the
// later pair.
template <typename Pair, typename V>
bool Pop(std::vector<Pair>& list, const std::string& key, V& value) {
    auto it = FindPair(list, key);
    if (it == list.end()) return false;
    // The value is copied out before erase, which invalidates the iterator.
    value = it->mValue;
    list.erase(it);
    return true;
}

}  // namespace

bool DataBehaviour::GetValue(const std::string& key, bool& value) const { return Get(mBools, key, value); }
bool DataBehaviour::GetValue(const std::string& key, int32_t& value) const { return Get(mInts, key, value); }
bool DataBehaviour::GetValue(const std::string& key, uint32_t& value) const { return Get(mUInts, key, value); }
bool DataBehaviour::GetValue(const std::string& key, float& value) const { return Get(mFloats, key, value); }
bool DataBehaviour::GetValue(const std::string& key, std::string& value) const { return Get(mStrings, key, value); }

void DataBehaviour::SetValue(const std::string& key, bool value) { Set(mBools, key, value); }
void DataBehaviour::SetValue(const std::string& key, int32_t value) { Set(mInts, key, value); }
void DataBehaviour::SetValue(const std::string& key, uint32_t value) { Set(mUInts, key, value); }
void DataBehaviour::SetValue(const std::string& key, float value) { Set(mFloats, key, value); }
void DataBehaviour::SetValue(const std::string& key, const std::string& value) { Set(mStrings, key, value); }

bool DataBehaviour::PopValue(const std::string& key, bool& value) { return Pop(mBools, key, value); }
bool DataBehaviour::PopValue(const std::string& key, int32_t& value) { return Pop(mInts, key, value); }
bool DataBehaviour::PopValue(const std::string& key, uint32_t& value) { return Pop(mUInts, key, value); }
bool DataBehaviour::PopValue(const std::string& key, float& value) { return Pop(mFloats, key, value); }
bool DataBehaviour::PopValue(const std::string& key, std::string& value) { return Pop(mStrings, key, value); }

void DataBehaviour::ClearValue() {
    mBools.clear();
    mInts.clear();
    mUInts.clear();
    mFloats.clear();
    mStrings.clear();
}

namespace {

// In files each list reads "key=value;key=value".
template <typename Pair>
std::vector<std::string> PairsText(const std::vector<Pair>& list) {
    std::vector<std::string> out;
    for (const Pair& p : list) out.push_back(p.mKey + "=" + KivoUtility::NumberFormat::DefaultText(KivoUtility::FormatArg(p.mValue)));
    return out;
}

// Replaces the whole list instead of merging. Each text yields one pair in the same order, so
// repeated keys are kept and the first one is what lookups see.
template <typename Pair>
void ReadPairs(std::vector<Pair>& list, const std::vector<std::string>& texts) {
    using KivoUtility::ConvertHelper;
    list.clear();
    for (const std::string& t : texts) {
        // Only the first '=' separates, so a value may contain more of them: "a=b=c" gives key "a"
        // and value "b=c". Without any '=', the whole text becomes the key.
        size_t eq = t.find('=');
        Pair p;
        p.mKey = t.substr(0, eq);
        // The npos test is needed because npos + 1 wraps to 0, which would take the whole text as
        // the value as well.
        std::string v = eq == std::string::npos ? std::string() : t.substr(eq + 1);
        using V = decltype(p.mValue);
        // The value type picks the parser at compile time. A missing or unreadable value falls
        // back to false or zero, and the pair is still added.
        if constexpr (std::is_same_v<V, bool>) p.mValue = ConvertHelper::StringToBool(v, false);
        else if constexpr (std::is_same_v<V, int32_t>) p.mValue = ConvertHelper::StringToInt(v, 0);
        else if constexpr (std::is_same_v<V, uint32_t>) p.mValue = ConvertHelper::StringToUInt(v, 0);
        else if constexpr (std::is_same_v<V, float>) p.mValue = ConvertHelper::StringToFloat(v, 0.0f);
        else p.mValue = v;
        list.push_back(std::move(p));
    }
}

// Taking the list as a member pointer template argument makes each instantiation a plain function
// whose address can be registered, with no captured state.
template <auto Member>
std::vector<std::string> ListText(const DataBehaviour& d) {
    return PairsText(d.*Member);
}

template <auto Member>
void ListRead(DataBehaviour& d, const std::vector<std::string>& texts) {
    ReadPairs(d.*Member, texts);
}

}  // namespace

// Each list gets a getter and setter pair built on the same member; both must name the same list,
// or saved texts would be read into another one.
KIVO_REGISTER_COMPONENT(DataBehaviour, "DataBehaviour") {
    using L = std::vector<std::string>;
    type.Accessor<L>("mBools", &ListText<&DataBehaviour::mBools>, &ListRead<&DataBehaviour::mBools>)
        .Accessor<L>("mInts", &ListText<&DataBehaviour::mInts>, &ListRead<&DataBehaviour::mInts>)
        .Accessor<L>("mUInts", &ListText<&DataBehaviour::mUInts>, &ListRead<&DataBehaviour::mUInts>)
        .Accessor<L>("mFloats", &ListText<&DataBehaviour::mFloats>, &ListRead<&DataBehaviour::mFloats>)
        .Accessor<L>("mStrings", &ListText<&DataBehaviour::mStrings>, &ListRead<&DataBehaviour::mStrings>);
}
