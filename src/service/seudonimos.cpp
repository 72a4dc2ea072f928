/*
 * Turns a pupil's address into two outward forms: a short code that cannot be turned back, and a
 * sealed text that can be opened again. Both rest on one secret kept in the store, from which two
 * separate subkeys are derived. The keys are set either by the constructor that takes the secret
 * or by `cargar` on first use, so the public methods call `cargar` before they touch a key. Once
 * loaded, the keys do not change, which lets them be read outside the lock.
 */
#include "service/seudonimos.h"

#include "service/almacen.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// The static runs `sodium_init` once, even with several threads, and keeps its result: after a
// failure each later call throws too. A result of 1 means the library was already started, hence
// `>= 0`.
void iniciar_sodium()
{
    static const bool lista = sodium_init() >= 0;
    if (!lista)
        throw std::runtime_error("libsodium could not start");
}

// The same secret, number and context text give the same key, so changing the number or the text
// would change every pseudonym and leave earlier seals unopenable.
QByteArray subclave(const QByteArray &secreto, quint64 numero)
{
    QByteArray clave(32, '\0');
    crypto_kdf_derive_from_key(reinterpret_cast<unsigned char *>(clave.data()), size_t(clave.size()), numero,
                               "cifrabel", reinterpret_cast<const unsigned char *>(secreto.constData()));
    return clave;
}

const unsigned char *bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

QByteArray secreto_del_almacen(Almacen &almacen)
{
    iniciar_sodium();
    QByteArray nuevo(crypto_kdf_KEYBYTES, '\0');
    randombytes_buf(nuevo.data(), size_t(nuevo.size()));
    // The secret used is the one the store returns, not `nuevo`, which is only offered for a store
    // that has none yet.
    return almacen.secreto(QStringLiteral("seudonimos"), nuevo);
}

} // namespace

Seudonimos Seudonimos::del_almacen(Almacen &almacen)
{
    return Seudonimos(secreto_del_almacen(almacen));
}

Seudonimos::Seudonimos(Almacen &almacen) : m_almacen(&almacen)
{
}

Seudonimos::Seudonimos(const QByteArray &secreto)
{
    iniciar_sodium();
    // Checked before deriving, because `subclave` passes a bare pointer and libsodium reads the
    // full key length from it.
    if (secreto.size() != crypto_kdf_KEYBYTES)
        throw std::runtime_error("the pseudonyms' secret in the store is damaged");
    m_clave_seudonimo = subclave(secreto, 1);
    m_clave_sello = subclave(secreto, 2);
    m_cargadas = true;
}

void Seudonimos::cargar() const
{
    std::lock_guard cerrojo(m_cerrojo);
    if (m_cargadas)
        return;
    // The temporary object checks and derives as usual. If the store throws here, `m_cargadas` is
    // still false and the lock is released, so the next use tries again.
    const Seudonimos leidos(secreto_del_almacen(*m_almacen));
    m_clave_seudonimo = leidos.m_clave_seudonimo;
    m_clave_sello = leidos.m_clave_sello;
    m_cargadas = true;
}

QString Seudonimos::de(const QString &usuario) const
{
    cargar();
    static const char alfabeto[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const QByteArray texto = usuario.toUtf8();
    unsigned char hash[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(hash, bytes(texto), quint64(texto.size()), bytes(m_clave_seudonimo));
    // The first 30 bits, five at a time.
    const quint32 bits = quint32(hash[0]) << 24 | quint32(hash[1]) << 16 | quint32(hash[2]) << 8 | hash[3];
    QString codigo(6, QChar());
    // The shifts run 27, 22, 17, 12, 7, 2, so the two lowest bits go unused. A first byte of 0x98
    // starts with 10011, which is 19, and the code starts with K.
    for (int i = 0; i < 6; ++i)
        codigo[i] = QLatin1Char(alfabeto[(bits >> (27 - 5 * i)) & 31]);
    return codigo;
}

QByteArray Seudonimos::sellar(const QString &usuario) const
{
    cargar();
    const QByteArray texto = usuario.toUtf8();
    // Layout: 24 bytes of nonce, 16 of authentication tag, then as many bytes as the address. A
    // 20-byte address makes 60 bytes, or 80 characters in base64.
    QByteArray sello(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + texto.size(), '\0');
    auto *destino = reinterpret_cast<unsigned char *>(sello.data());
    // The nonce is a keyed hash of the address: one address, one seal, and
    // two addresses never share a nonce.
    crypto_generichash(destino, crypto_secretbox_NONCEBYTES, bytes(texto), quint64(texto.size()), bytes(m_clave_sello),
                       size_t(m_clave_sello.size()));
    crypto_secretbox_easy(destino + crypto_secretbox_NONCEBYTES, bytes(texto), quint64(texto.size()), destino,
                          bytes(m_clave_sello));
    return sello.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QString> Seudonimos::abrir(QByteArrayView sello) const
{
    cargar();
    // Without the abort flag Qt skips characters outside the alphabet, and many altered texts
    // would decode to the same seal.
    const auto leido = QByteArray::fromBase64Encoding(
        sello.toByteArray(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &b = leido.decoded;
    // This also keeps the size computed for `texto` from going negative; exactly 40 bytes would
    // leave an empty text.
    if (!leido || b.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    QByteArray texto(b.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // Opening checks the tag first, so a changed seal, or one made under another secret, gives no
    // address.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(texto.data()), bytes(b) + crypto_secretbox_NONCEBYTES,
                                   quint64(b.size() - crypto_secretbox_NONCEBYTES), bytes(b), bytes(m_clave_sello))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(texto);
}
