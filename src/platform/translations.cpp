/*
 * Loads Qt's Japanese base translation and hooks it into the application, and takes it out again
 * on request.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Non-null exactly while installed. Qt does not take ownership of an installed translator, so it
// has to live here.
std::unique_ptr<QTranslator> g_translator;

}  // namespace

bool ToolkitJapaneseInstall() {
    if (g_translator) return true;
    if (!QCoreApplication::instance()) return false;
    auto translator = std::make_unique<QTranslator>();
    // The toolkit's own folder first, then where the Debian package puts it.
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QStringLiteral("/usr/share/qt6/translations")};
    bool loaded = false;
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_ja"), folder)) {
            loaded = true;
            break;
        }
    }
    if (!loaded || !QCoreApplication::installTranslator(translator.get())) return false;
    // Stored only after success, so a failed attempt leaves the pointer null and a later call
    // tries again.
    g_translator = std::move(translator);
    return true;
}

void ToolkitJapaneseRemove() {
    if (!g_translator) return;
    QCoreApplication::removeTranslator(g_translator.get());
    g_translator.reset();
}
