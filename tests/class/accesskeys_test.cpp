// SPDX-License-Identifier: GPL-3.0-or-later
// In every language, each access key of the class window reaches one control: the menus' titles,
// the filters' labels and boxes and the tabs share the window's Alt keys, and each menu's items
// their menu's keys.
#include "platform/language.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <map>

namespace velmora {
namespace {

// The letter after a single '&', lower-cased; nothing without one.
QString accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

// Each key of the texts once; the texts that share one are reported.
void expectDistinct(const QString& language, const char* where, const QStringList& texts) {
    std::map<QString, QString> seen;
    for (const QString& t : texts) {
        const QString k = accessKey(t);
        if (k.isEmpty()) continue;
        const auto [at, fresh] = seen.emplace(k, t);
        EXPECT_TRUE(fresh) << language.toStdString() << ", " << where << ": \""
                           << at->second.toStdString() << "\" and \"" << t.toStdString()
                           << "\" share Alt+" << k.toStdString();
    }
}

class ClassAccessKeys : public ClassWindowTest {
protected:
    void TearDown() override { loadLanguage(QString()); }
};

TEST_F(ClassAccessKeys, EachKeyReachesOneControlInEveryLanguage) {
    QStringList languages = translatedLanguages();
    languages.prepend(QString());
    for (const QString& language : languages) {
        ASSERT_TRUE(language.isEmpty() || loadLanguage(language)) << language.toStdString();
        ASSERT_NO_FATAL_FAILURE(open());
        QStringList windowKeys;
        for (QAction* menu : window->menuBar()->actions()) {
            windowKeys << menu->text();
            QStringList items;
            for (QAction* item : menu->menu()->actions()) items << item->text();
            expectDistinct(language, "a menu", items);
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy()) windowKeys << label->text();
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            windowKeys << button->text();
        }
        const QTabBar* tabs = window->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) windowKeys << tabs->tabText(i);
        expectDistinct(language, "the window", windowKeys);
        EXPECT_GE(windowKeys.size(), 12) << language.toStdString();
        window.reset();
        feed.reset();
    }
}

}  // namespace
}  // namespace velmora
