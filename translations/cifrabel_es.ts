<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>PanelProgreso</name>
    <message numerus="yes">
        <source>%n veces</source>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResumenEnvios</name>
    <message numerus="yes">
        <source>Sesión terminada: %n respuestas (acertadas: %1, erradas: %2).</source>
        <extracomment>%n: answers given; %1: right ones; %2: wrong ones</extracomment>
        <translation>
            <numerusform>Sesión terminada: %n respuesta (acertadas: %1, erradas: %2).</numerusform>
            <numerusform>Sesión terminada: %n respuestas (acertadas: %1, erradas: %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TipoError</name>
    <message numerus="yes">
        <source>Faltan %n ceros.</source>
        <translation>
            <numerusform>Falta un cero.</numerusform>
            <numerusform>Faltan %n ceros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sobran %n ceros.</source>
        <translation>
            <numerusform>Sobra un cero.</numerusform>
            <numerusform>Sobran %n ceros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Están mal %n cifras.</source>
        <translation>
            <numerusform>Está mal %n cifra.</numerusform>
            <numerusform>Están mal %n cifras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cifras erróneas en %n grupos.</source>
        <translation>
            <numerusform>Cifras erróneas en %n grupo.</numerusform>
            <numerusform>Cifras erróneas en %n grupos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sobran %n ceros al final.</source>
        <translation>
            <numerusform>Sobra un cero al final.</numerusform>
            <numerusform>Sobran %n ceros al final.</numerusform>
        </translation>
    </message>
</context>
</TS>
