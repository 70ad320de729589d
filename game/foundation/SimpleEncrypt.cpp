/*
 * Draws a mask for each masked integer and stores the value XOR-ed with it; the same XOR restores
 * it.
 */
#include "foundation/SimpleEncrypt.h"

#include "foundation/RandomHelper.h"

namespace KivoUtility {

int32_t SimpleEncrypt::GenRandomKeyXORInt32() { return RandomHelper::NextInt(false); }

uint32_t SimpleEncrypt::GenRandomKeyXORUInt32() { return RandomHelper::NextUInt(); }

namespace SE {

// Relies on mKey being declared before mValue, so the mask is drawn first; 5 under mask 3 is
// stored as 6.
Int32::Int32(int32_t val) : mKey(SimpleEncrypt::GenRandomKeyXORInt32()), mValue(val ^ mKey) {}

UInt32::UInt32(uint32_t val) : mKey(SimpleEncrypt::GenRandomKeyXORUInt32()), mValue(val ^ mKey) {}

}  // namespace SE

}  // namespace KivoUtility
