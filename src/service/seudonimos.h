#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <mutex>
#include <optional>

class Almacen;

// How the public pages name a pupil without giving the address away. A
// pseudonym is a keyed hash (HMAC-SHA-256) of the address under a random
// secret the store makes once and keeps, so every service machine on one
// database gives a pupil the same pseudonym and nobody without the secret can
// turn one back into an address. The secret is never written anywhere else.
class Seudonimos
{
public:
    // With the store's secret, made on the first call on a new store.
    static Seudonimos del_almacen(Almacen &almacen);
    // The same, read from the store at the first use (the service starts
    // while its database is unreachable); a use that cannot read it throws
    // std::runtime_error, and the next one tries again.
    explicit Seudonimos(Almacen &almacen);
    // `secreto`: 32 random bytes.
    explicit Seudonimos(const QByteArray &secreto);

    // Six characters of Crockford's base32 ("K7F3QX"), always the same for
    // the same address under the same secret.
    QString de(const QString &usuario) const;

    // The pupil's own page links to itself (its other language) without
    // writing the address into the page: the address sealed under the secret,
    // URL-safe, the same for the same address. Only this service opens it.
    QByteArray sellar(const QString &usuario) const;
    std::optional<QString> abrir(QByteArrayView sello) const;

private:
    void cargar() const;

    Almacen *m_almacen = nullptr;
    mutable std::mutex m_cerrojo;
    mutable bool m_cargadas = false;
    mutable QByteArray m_clave_seudonimo;
    mutable QByteArray m_clave_sello;
};
