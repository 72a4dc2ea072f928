#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// The nine texts the game shows, as the game window, the score panel and the
// pupil's profile carry them. They are texts, not figures: a profile may load
// any text into them, and the economy writes only those it changes. The
// game's own words among them are kept as the profile stores them, in Spanish;
// a window shows them through Economia::texto_visible.
struct TextosJuego
{
    QString vm, lc, lg, lpa, le, lpe, lt, lr, lstatus;

    // In the order of the game's keys of a profile.
    QStringList en_orden() const { return {vm, lc, lg, lpa, le, lpe, lt, lr, lstatus}; }
    static TextosJuego de_orden(const QStringList &t)
    {
        return {t.value(0), t.value(1), t.value(2), t.value(3), t.value(4),
                t.value(5), t.value(6), t.value(7), t.value(8)};
    }

    friend bool operator==(const TextosJuego &, const TextosJuego &) = default;
};

Q_DECLARE_METATYPE(TextosJuego)
