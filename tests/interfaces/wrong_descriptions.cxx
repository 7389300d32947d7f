// Each case must fail to compile, and the compiler must name the rule that it breaks.
#include "interfaces/wire/Description.h"

using namespace qxapi;

constexpr Description kFamily[] = {
    OPERATION(1, GetBass),
#if defined(CODE_USED_TWICE)
    OPERATION(1, SetBass),
#elif defined(NO_SUCH_PARAMETER)
    OPERATION(2, SetBass).request(word(1), word(2)),
#elif defined(FORGOTTEN_PARAMETER)
    OPERATION(2, WriteEeprom),
#elif defined(VALUE_AS_BLOCK)
    OPERATION(2, SetBass).request(block(1).ofSize(4)),
#elif defined(REPLY_INTO_CONSTANT)
    OPERATION(2, WriteEeprom).reply(block(3).sizedBy(2), result),
#elif defined(SIZE_AFTER_BLOCK)
    OPERATION(2, WriteEeprom).request(word(1), block(3).sizedBy(2), word(2)),
#endif
};

constexpr auto kTable = byCode<3>({kFamily});
