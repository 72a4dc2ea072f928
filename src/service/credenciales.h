#pragma once

#include <QByteArray>

// The teachers' secrets, with libsodium: passwords as crypto_pwhash strings
// (Argon2id, its interactive limits), log-in cookies as random tokens of
// which the store keeps only a hash.

// Throws std::runtime_error if libsodium cannot start or hashing runs out of
// memory.
QByteArray hash_contrasena(const QByteArray &contrasena);
bool contrasena_valida(const QByteArray &hash, const QByteArray &contrasena);

// A new cookie value: 32 random bytes, URL-safe base64 without padding.
QByteArray nueva_ficha();
// The 32-byte BLAKE2b hash of a cookie value, as the store keeps it.
QByteArray hash_ficha(const QByteArray &ficha);
