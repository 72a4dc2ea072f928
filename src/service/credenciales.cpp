/*
 * Wraps libsodium for password hashes and log-in tokens. Each public function first calls
 * `iniciar_sodium`, as the library must be initialised before use.
 */
#include "service/credenciales.h"

#include <sodium.h>

#include <stdexcept>

namespace {

void iniciar_sodium()
{
    // A static local is initialised once, even when several threads arrive together; a failed
    // start is remembered and throws on each call.
    static const bool lista = sodium_init() >= 0;
    if (!lista)
        throw std::runtime_error("libsodium could not start");
}

} // namespace

QByteArray hash_contrasena(const QByteArray &contrasena)
{
    iniciar_sodium();
    QByteArray hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), contrasena.constData(), quint64(contrasena.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing the password");
    // The buffer has the maximum length and is filled out with zeros; only the text before them is
    // kept.
    hash.truncate(qsizetype(qstrlen(hash.constData())));
    return hash;
}

bool contrasena_valida(const QByteArray &hash, const QByteArray &contrasena)
{
    iniciar_sodium();
    // The verifier reads a zero-terminated string, which must fit in STRBYTES with its terminator.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.constData(), contrasena.constData(),
                                    quint64(contrasena.size()))
           == 0;
}

QByteArray nueva_ficha()
{
    iniciar_sodium();
    // 32 bytes become 43 base64 characters once the padding is left off.
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray hash_ficha(const QByteArray &ficha)
{
    iniciar_sodium();
    QByteArray hash(crypto_generichash_BYTES, '\0');
    // Without key or salt, equal tokens give equal hashes, so a hash can be compared directly.
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char *>(ficha.constData()),
                       quint64(ficha.size()), nullptr, 0);
    return hash;
}
