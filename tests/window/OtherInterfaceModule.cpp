// A module of the record and best play's advice of the game's own version, built before a change to
// the types that cross between the program and the module: its interface is another.
#include <QtGlobal>

#include "module/RecordAndAdvice.h"

extern "C" Q_DECL_EXPORT const char quibbix_record_and_advice_version[] = QUIBBIX_VERSION;
extern "C" Q_DECL_EXPORT const int quibbix_record_and_advice_interface =
    quibbix::RecordAndAdviceInterface + 1;
