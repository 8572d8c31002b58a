// A module of the record and best play's advice as another version of the game left it behind.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char quibbix_record_and_advice_version[] = "0.1";
