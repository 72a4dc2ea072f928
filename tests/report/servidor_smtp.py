#!/usr/bin/python3
"""SMTP submission server for the mail tests, on loopback and a free port.

STARTTLS is required before anything else and AUTH LOGIN is the only login.
Every message received is stored in the folder given: N.eml (the raw data)
and N.json (envelope, decoded headers, the HTML body as base64). The commands
seen are appended to ordenes.log, one per line (never the credentials). When
listening it prints "LISTO <port>". With --sin-starttls it offers no TLS.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def argumentos():
    p = argparse.ArgumentParser()
    p.add_argument("--carpeta", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--clave", required=True)
    p.add_argument("--certificado")
    p.add_argument("--llave")
    p.add_argument("--sin-starttls", action="store_true")
    # A port to listen on again (a server that comes back); 0 takes a free one.
    p.add_argument("--puerto", type=int, default=0)
    return p.parse_args()


class Buzon:
    def __init__(self, carpeta):
        self.carpeta = carpeta

    async def handle_DATA(self, server, session, envelope):
        n = sum(1 for f in os.listdir(self.carpeta) if f.endswith(".eml")) + 1
        datos = envelope.original_content
        mensaje = email.message_from_bytes(datos, policy=email.policy.default)
        cuerpo = mensaje.get_body(preferencelist=("html",))
        registro = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": server._tls_protocol is not None,
            "encabezados": {k: str(v) for k, v in mensaje.items()},
            "tipo_cuerpo": cuerpo.get_content_type() if cuerpo else "",
            "charset_cuerpo": cuerpo.get_content_charset() if cuerpo else "",
            "cuerpo_b64": base64.b64encode(cuerpo.get_payload(decode=True)).decode()
            if cuerpo else "",
        }
        with open(os.path.join(self.carpeta, f"{n}.eml"), "wb") as f:
            f.write(datos)
        with open(os.path.join(self.carpeta, f"{n}.json"), "w", encoding="utf-8") as f:
            json.dump(registro, f, ensure_ascii=False)
        return "250 OK"


def servidor(carpeta, **opciones):
    def anotar(texto):
        with open(os.path.join(carpeta, "ordenes.log"), "a", encoding="utf-8") as f:
            f.write(texto + "\n")

    class ServidorPrueba(SMTP):
        async def smtp_EHLO(self, arg):
            anotar("EHLO")
            return await super().smtp_EHLO(arg)

        async def smtp_HELO(self, arg):
            anotar("HELO")
            return await super().smtp_HELO(arg)

        async def smtp_STARTTLS(self, arg):
            anotar("STARTTLS")
            return await super().smtp_STARTTLS(arg)

        async def smtp_AUTH(self, arg):
            # Only the mechanism: an initial response would carry the login.
            anotar("AUTH " + (arg.split()[0] if arg else ""))
            return await super().smtp_AUTH(arg)

        async def smtp_MAIL(self, arg):
            anotar("MAIL " + arg)
            return await super().smtp_MAIL(arg)

        async def smtp_RCPT(self, arg):
            anotar("RCPT " + arg)
            return await super().smtp_RCPT(arg)

        async def smtp_DATA(self, arg):
            anotar("DATA")
            return await super().smtp_DATA(arg)

        async def smtp_QUIT(self, arg):
            anotar("QUIT")
            return await super().smtp_QUIT(arg)

    return lambda: ServidorPrueba(Buzon(carpeta), **opciones)


def main():
    a = argumentos()
    usuario, clave = a.usuario.encode(), a.clave.encode()

    def autenticar(server, session, envelope, mechanism, auth_data):
        ok = (mechanism == "LOGIN" and isinstance(auth_data, LoginPassword)
              and auth_data.login == usuario and auth_data.password == clave)
        # handled=False: the server itself answers 535 on a failure.
        return AuthResult(success=ok, handled=False)

    contexto = None
    if not a.sin_starttls:
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(a.certificado, a.llave)

    warnings.simplefilter("ignore")
    bucle = asyncio.new_event_loop()
    asyncio.set_event_loop(bucle)
    fabrica = servidor(
        a.carpeta,
        hostname="smtp.prueba",
        tls_context=contexto,
        require_starttls=contexto is not None,
        auth_require_tls=contexto is not None,
        auth_required=True,
        auth_exclude_mechanism=["PLAIN"],
        authenticator=autenticar,
        loop=bucle,
    )
    escucha = bucle.run_until_complete(bucle.create_server(fabrica, host="127.0.0.1", port=a.puerto))
    print(f"LISTO {escucha.sockets[0].getsockname()[1]}", flush=True)
    # The test that started us closes our stdin (or dies): then we end.
    bucle.add_reader(sys.stdin.fileno(), lambda: sys.stdin.buffer.read1(4096) or bucle.stop())
    bucle.run_forever()


if __name__ == "__main__":
    main()
