#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

// A made-up interface language for tests: every text that goes through the
// translation system comes back in brackets ("[Reiniciar]"), so a window that
// writes its texts again shows them bracketed and a text kept out of the
// system shows bare. Installed for as long as it lives; the windows are told
// at once, as the language buttons tell them.
class TraductorCorchetes : public QTranslator
{
public:
    TraductorCorchetes()
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~TraductorCorchetes() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    TraductorCorchetes(const TraductorCorchetes &) = delete;
    TraductorCorchetes &operator=(const TraductorCorchetes &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *texto, const char * = nullptr, int = -1) const override
    {
        return u'[' + QString::fromUtf8(texto) + u']';
    }
};
