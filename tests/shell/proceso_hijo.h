#pragma once

#include <QDateTime>
#include <QFile>
#include <QTest>

// What the start-up tests share: a test that re-runs its own executable as
// a second copy of the program, and files given a modification time.

// In the child: writes the line to the parent and waits until its input
// closes or it is killed.
inline void avisar_y_esperar(const QByteArray &linea)
{
    QFile salida;
    salida.open(stdout, QIODevice::WriteOnly);
    salida.write(linea + '\n');
    salida.flush();
    QFile entrada;
    entrada.open(stdin, QIODevice::ReadOnly);
    entrada.readLine();
}

// A file with these bytes, last modified at the time given.
inline void crear_con_fecha(const QString &ruta, const QByteArray &contenido, const QDateTime &modificado)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(contenido), contenido.size());
    QVERIFY(archivo.flush()); // a later flush would set the time again
    QVERIFY(archivo.setFileTime(modificado, QFileDevice::FileModificationTime));
}
