#pragma once

namespace Mivel {

// Puts the program's texts, and Qt's own in its dialogs and buttons, into
// the user's language, as the locale the environment gives it (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) chooses. Needs the application object, and
// takes effect for every text made from then on. Where there is no
// translation for that language, the texts stay in English, as written.
void InstallTranslations();

}  // namespace Mivel
