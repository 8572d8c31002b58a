#pragma once

#include <QTranslator>

namespace quibbix {

// English's own plural forms ("1 game", "2 games"), from the catalogue built into the program. The
// English texts that count something are written once for every language, as "%n game(s)", and
// English reads them through a catalogue as the other languages do.
class EnglishPlurals {
  public:
    // Installs them into the running application, under any catalogue installed later, for as
    // long as this lives.
    EnglishPlurals();
    EnglishPlurals(const EnglishPlurals&) = delete;
    EnglishPlurals& operator=(const EnglishPlurals&) = delete;
    ~EnglishPlurals();

  private:
    QTranslator catalogue_;
};

}  // namespace quibbix
