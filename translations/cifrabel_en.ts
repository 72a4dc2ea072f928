<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Accesibilidad</name>
    <message>
        <source>Faltan las direcciones web en los ajustes: este enlace no abre nada.</source>
        <translation>The web addresses are not set in Settings: this link opens nothing.</translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source>No se pudieron guardar los ajustes en %1</source>
        <translation>The settings could not be saved in %1</translation>
    </message>
</context>
<context>
    <name>AnuncioNumero</name>
    <message>
        <source>Escucha el número</source>
        <translation>Listen to the number</translation>
    </message>
    <message>
        <source>Correcto</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Incorrecto</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Escuchar (sin voz)</source>
        <translation>Listen (no voice)</translation>
    </message>
    <message>
        <source>Buscando una voz…</source>
        <translation>Looking for a voice…</translation>
    </message>
    <message>
        <source>La voz ya responde: marca «Escuchar» otra vez.</source>
        <translation>The voice answers now: tick “Listen” again.</translation>
    </message>
</context>
<context>
    <name>Aplicacion</name>
    <message>
        <source>No se puede aplicar el estilo visual &quot;%1&quot;: %2</source>
        <translation>The visual style &quot;%1&quot; cannot be applied: %2</translation>
    </message>
</context>
<context>
    <name>ArchivoPerfil</name>
    <message>
        <source>Esta instalación no dispone de la codificación Windows-1252.</source>
        <translation>This installation has no Windows-1252 encoding.</translation>
    </message>
    <message>
        <source>El texto no es Windows-1252 válido.</source>
        <translation>The text is not valid Windows-1252.</translation>
    </message>
    <message>
        <source>El texto no es UTF-8 válido.</source>
        <translation>The text is not valid UTF-8.</translation>
    </message>
    <message>
        <source>El texto no es UTF-16 válido.</source>
        <translation>The text is not valid UTF-16.</translation>
    </message>
    <message>
        <source>No se pudo apartar (%1); sigue en «%2».</source>
        <translation>It could not be set aside (%1); it stays at «%2».</translation>
    </message>
    <message>
        <source>Se conservó intacto como «%1».</source>
        <translation>It was kept untouched as «%1».</translation>
    </message>
    <message>
        <source>No se encuentra la carpeta de datos del usuario.</source>
        <translation>The user&apos;s data folder cannot be found.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos «%1».</source>
        <translation>The data folder «%1» could not be created.</translation>
    </message>
    <message>
        <source>No se pudo leer el perfil «%1»: %2</source>
        <translation>The profile «%1» could not be read: %2</translation>
    </message>
    <message>
        <source>No se pudo guardar el perfil «%1»: %2</source>
        <translation>The profile «%1» could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>BandejaSalida</name>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2</source>
        <extracomment>%1: the file, %2: why it could not be written</extracomment>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ClaveUsuario</name>
    <message>
        <source>La dirección «%1» no puede dar nombre a un archivo de perfil: %2</source>
        <translation>The address «%1» cannot name a profile file: %2</translation>
    </message>
    <message>
        <source>contiene «%1», que no se admite en nombres de archivo.</source>
        <translation>it holds «%1», which a file name cannot hold.</translation>
    </message>
    <message>
        <source>es demasiado larga: el nombre del archivo ocuparía %1 bytes y la carpeta de datos admite %2.</source>
        <translation>it is too long: the file name would take %1 bytes and the data folder allows %2.</translation>
    </message>
    <message>
        <source>el archivo quedaría fuera de la carpeta de datos.</source>
        <translation>the file would lie outside the data folder.</translation>
    </message>
</context>
<context>
    <name>ComposicionCorreo</name>
    <message>
        <source>Dirección de correo no válida: &quot;%1&quot;</source>
        <extracomment>%1: an entry of an address list, as typed</extracomment>
        <translation>Invalid e-mail address: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CuentaAtras</name>
    <message>
        <source>Tiempo restante</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>DialogoAjustes</name>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Correo de los reportes (SMTP)</source>
        <translation>Report mail (SMTP)</translation>
    </message>
    <message>
        <source>Servidor SMTP:</source>
        <translation>SMTP server:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Remitente:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>Organización:</source>
        <translation>Organization:</translation>
    </message>
    <message>
        <source>Certificado CA adicional:</source>
        <translation>Additional CA certificate:</translation>
    </message>
    <message>
        <source>solo las raíces del sistema</source>
        <translation>only the system&apos;s roots</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Pasarela de tuits:</source>
        <translation>Tweet gateway:</translation>
    </message>
    <message>
        <source>Servicios web</source>
        <translation>Web services</translation>
    </message>
    <message>
        <source>Servidor de resultados:</source>
        <translation>Results server:</translation>
    </message>
    <message>
        <source>Sitio web:</source>
        <translation>Web site:</translation>
    </message>
    <message>
        <source>Servidor de anuncios:</source>
        <translation>Advertisement server:</translation>
    </message>
    <message>
        <source>Cuenta de prueba del envío</source>
        <translation>Test account of the mail window</translation>
    </message>
    <message>
        <source>Cuenta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Direcciones</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Correo de prácticas:</source>
        <translation>Practice address:</translation>
    </message>
    <message>
        <source>Correo de ejemplo:</source>
        <translation>Example address:</translation>
    </message>
    <message>
        <source>Usuario de Twitter:</source>
        <translation>Twitter user:</translation>
    </message>
    <message>
        <source>Correo del juego:</source>
        <translation>Game address:</translation>
    </message>
    <message>
        <source>Correo de contacto:</source>
        <translation>Contact address:</translation>
    </message>
    <message>
        <source>Alto contraste</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Las contraseñas se guardan en el llavero del sistema, nunca en el archivo de ajustes. Sin llavero se toman de las variables de entorno CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA.</source>
        <translation>Passwords are kept in the system keyring, never in the settings file. Without a keyring they are taken from the environment variables CIFRABEL_CLAVE_SMTP and CIFRABEL_CLAVE_PRUEBA.</translation>
    </message>
    <message>
        <source>No hay un llavero del sistema disponible: las contraseñas no se guardaron. Defina las variables de entorno CIFRABEL_CLAVE_SMTP y CIFRABEL_CLAVE_PRUEBA.</source>
        <translation>No system keyring is available: the passwords were not kept. Set the environment variables CIFRABEL_CLAVE_SMTP and CIFRABEL_CLAVE_PRUEBA.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Certificado CA adicional</source>
        <translation>Additional CA certificate</translation>
    </message>
    <message>
        <source>Certificados PEM (*.pem *.crt);;Todos los archivos (*)</source>
        <translation>PEM certificates (*.pem *.crt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>DialogoGuardar</name>
    <message>
        <source>Buscar en:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Nombre del archivo:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo de archivo:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Economia</name>
    <message>
        <source>Quebrado</source>
        <translation>Quebrado</translation>
    </message>
    <message>
        <source>Ambulante</source>
        <translation>Ambulante</translation>
    </message>
    <message>
        <source>Empleado</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Profesional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Empresario</source>
        <translation>Empresario</translation>
    </message>
    <message>
        <source>Millonario</source>
        <translation>Millonario</translation>
    </message>
    <message>
        <source>Multi milonario</source>
        <translation>Multi milonario</translation>
    </message>
    <message>
        <source>Maganate de la región</source>
        <translation>Maganate de la región</translation>
    </message>
    <message>
        <source>Maganate global</source>
        <translation>Maganate global</translation>
    </message>
    <message>
        <source>Preparatorio</source>
        <translation>Preparatorio</translation>
    </message>
    <message>
        <source>Empezando</source>
        <translation>Empezando</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>%1/prac (Click!)</source>
        <extracomment>%1: the results server; the caption is the same in Spanish and English</extracomment>
        <translation>%1/prac (Click!)</translation>
    </message>
</context>
<context>
    <name>EnvioSmtp</name>
    <message>
        <source>&quot;%1&quot; no es un número de puerto válido</source>
        <translation>&quot;%1&quot; is not a valid port number</translation>
    </message>
    <message>
        <source>No se pudo cargar el envío de correo: %1</source>
        <extracomment>%1: the plugin file and why it could not be loaded</extracomment>
        <translation>Could not load the mail sender: %1</translation>
    </message>
</context>
<context>
    <name>EnviosPendientes</name>
    <message>
        <source>No se pudo enviar el informe (%1). Queda guardado para enviar más tarde.</source>
        <translation>The report could not be sent (%1). It has been saved to send later.</translation>
    </message>
    <message>
        <source>Enviar pendientes (%1)</source>
        <translation>Send pending (%1)</translation>
    </message>
</context>
<context>
    <name>EsperaOcupada</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar el envío</source>
        <translation>Cancel sending</translation>
    </message>
</context>
<context>
    <name>ExportacionCsv</name>
    <message>
        <source>alumno</source>
        <translation>pupil</translation>
    </message>
    <message>
        <source>fecha y hora</source>
        <translation>date and time</translation>
    </message>
    <message>
        <source>modo</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>orden de magnitud</source>
        <translation>order of magnitude</translation>
    </message>
    <message>
        <source>palabras</source>
        <translation>words</translation>
    </message>
    <message>
        <source>esperada</source>
        <translation>expected</translation>
    </message>
    <message>
        <source>escrita</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>resultado</source>
        <translation>result</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>tipo de error</source>
        <translation>error kind</translation>
    </message>
    <message>
        <source>acierto</source>
        <translation>right</translation>
    </message>
    <message>
        <source>error</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>tarde</source>
        <translation>late</translation>
    </message>
    <message>
        <source>juego</source>
        <translation>play</translation>
    </message>
    <message>
        <source>práctica</source>
        <translation>practice</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2</source>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo leer el historial de respuestas.</source>
        <translation>The answer history could not be read.</translation>
    </message>
</context>
<context>
    <name>FormatoNumeros</name>
    <message>
        <source>&apos;%1&apos; no es un número decimal válido</source>
        <translation>&apos;%1&apos; is not a valid decimal number</translation>
    </message>
</context>
<context>
    <name>Habilidad</name>
    <message>
        <source>Cifras: %1</source>
        <translation>Digits: %1</translation>
    </message>
    <message>
        <source>Grupos en su escala: %1</source>
        <translation>Groups in their scale: %1</translation>
    </message>
    <message>
        <source>Ceros en los %1</source>
        <translation>Zeros in the %1</translation>
    </message>
    <message>
        <source>Grupos de tres ceros: %1</source>
        <translation>Groups of three zeros: %1</translation>
    </message>
    <message>
        <source>«Un» ante la escala: %1</source>
        <translation>“One” before the scale: %1</translation>
    </message>
    <message>
        <source>Decimales: %1</source>
        <translation>Decimals: %1</translation>
    </message>
    <message>
        <source>Signo decimal: %1</source>
        <translation>Decimal sign: %1</translation>
    </message>
    <message>
        <source>Ceros tras la coma: %1</source>
        <translation>Zeros after the point: %1</translation>
    </message>
    <message>
        <source>A tiempo: %1</source>
        <translation>In time: %1</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source>No se puede guardar el historial de respuestas (%1). La práctica sigue sin él.</source>
        <translation>The answer history cannot be kept (%1). Practice goes on without it.</translation>
    </message>
</context>
<context>
    <name>InstanciaUnica</name>
    <message>
        <source>Cifrabel ya está abierto</source>
        <translation>Cifrabel is already open</translation>
    </message>
</context>
<context>
    <name>Modulos</name>
    <message>
        <source>%1: no es un módulo «%2»</source>
        <extracomment>%1: a plugin file, %2: the interface it should implement</extracomment>
        <translation>%1: not a &quot;%2&quot; plugin</translation>
    </message>
</context>
<context>
    <name>PanelProgreso</name>
    <message>
        <source>Exportar el historial</source>
        <translation>Export the history</translation>
    </message>
    <message>
        <source>historial.csv</source>
        <translation>history.csv</translation>
    </message>
    <message>
        <source>Sin respuestas todavía</source>
        <translation>No answers yet</translation>
    </message>
    <message>
        <source>Orden de magnitud de los gráficos</source>
        <translation>Order of magnitude of the charts</translation>
    </message>
    <message>
        <source>Sesiones de los gráficos</source>
        <translation>Sessions of the charts</translation>
    </message>
    <message>
        <source>Últimas 30 sesiones</source>
        <translation>Last 30 sessions</translation>
    </message>
    <message>
        <source>Todas las sesiones</source>
        <translation>All sessions</translation>
    </message>
    <message>
        <source>Gráfico de precisión por sesión</source>
        <translation>Chart of precision per session</translation>
    </message>
    <message>
        <source>Gráfico de la mediana del tiempo por sesión</source>
        <translation>Chart of the median answer time per session</translation>
    </message>
    <message>
        <source>Detalles del progreso</source>
        <translation>Progress details</translation>
    </message>
    <message>
        <source>Sesiones</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Por orden de magnitud</source>
        <translation>Per order of magnitude</translation>
    </message>
    <message>
        <source>Errores más frecuentes</source>
        <translation>Most frequent mistakes</translation>
    </message>
    <message>
        <source>Progreso por orden de magnitud</source>
        <translation>Progress per order of magnitude</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Total de respuestas: %1</source>
        <translation>Total answers: %1</translation>
    </message>
    <message>
        <source>Todos los órdenes</source>
        <translation>All orders</translation>
    </message>
    <message>
        <source>Sesión</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Precisión por sesión (%)</source>
        <translation>Precision per session (%)</translation>
    </message>
    <message>
        <source>Mediana del tiempo de respuesta (s)</source>
        <translation>Median answer time (s)</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Fecha y hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Orden de magnitud</source>
        <translation>Order of magnitude</translation>
    </message>
    <message>
        <source>Respuestas</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Precisión</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Mediana (s)</source>
        <translation>Median (s)</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Juego</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Mostrar sesión</source>
        <translation>Show session</translation>
    </message>
    <message>
        <source>Ocultar sesión</source>
        <translation>Hide session</translation>
    </message>
    <message>
        <source>Última práctica</source>
        <translation>Last practised</translation>
    </message>
    <message numerus="yes">
        <source>%n veces</source>
        <translation>
            <numerusform>once</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Ejemplo: era %1, no escribiste nada</source>
        <translation>Example: it was %1, you wrote nothing</translation>
    </message>
    <message>
        <source>Ejemplo: era %1, escribiste %2</source>
        <translation>Example: it was %1, you wrote %2</translation>
    </message>
</context>
<context>
    <name>ParametrosCorreo</name>
    <message>
        <source>Falta la plantilla del correo</source>
        <translation>The mail&apos;s template is missing</translation>
    </message>
    <message>
        <source>Falta la dirección del remitente del correo</source>
        <translation>The mail&apos;s sender address is missing</translation>
    </message>
    <message>
        <source>El correo no tiene destinatarios</source>
        <translation>The mail has no recipients</translation>
    </message>
    <message>
        <source>Enviando correo…</source>
        <translation>Sending mail…</translation>
    </message>
    <message>
        <source>Envío cancelado</source>
        <translation>Sending cancelled</translation>
    </message>
</context>
<context>
    <name>RegistroHistorial</name>
    <message>
        <source>No se guarda el historial de respuestas: %1</source>
        <translation>The answer history is not kept: %1</translation>
    </message>
</context>
<context>
    <name>ReportesCorreo</name>
    <message>
        <source>Conversión de texto en cifras</source>
        <translation>Text to figures conversion</translation>
    </message>
    <message>
        <source>Colegio: </source>
        <translation>Institute: </translation>
    </message>
    <message>
        <source>Curso: </source>
        <translation>Course: </translation>
    </message>
    <message>
        <source>Programa de aplicación: Conversión de números en palabras</source>
        <translation>Application program: Text to figures conversion</translation>
    </message>
    <message>
        <source>Prueba: </source>
        <translation>Test: </translation>
    </message>
    <message>
        <source>Resultado de la pràctica</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>Pruebas correctas:</source>
        <translation>Successfull tests:</translation>
    </message>
    <message>
        <source>Pruebas erradas:</source>
        <translation>Wrong tests:</translation>
    </message>
    <message>
        <source>Pecisión:</source>
        <translation>Pecision:</translation>
    </message>
    <message>
        <source>Conversiones realizadas</source>
        <translation>Conversions made</translation>
    </message>
    <message>
        <source>Texto en la lista: </source>
        <translation>Text in the list: </translation>
    </message>
    <message>
        <source>Tabla de posiciones</source>
        <extracomment>the link to the results table, the same in Spanish and English</extracomment>
        <translation>Tabla de posiciones</translation>
    </message>
    <message>
        <source>Conversión de textos en cifras</source>
        <translation>Text to figure conversion test</translation>
    </message>
    <message>
        <source>#Resultados de %1 Prueba: %2 Correctas:%3 Erradas:%4 Pecisi&amp;oacute;n:%5% </source>
        <extracomment>The short message, the same in Spanish and English. %1: the pupil&apos;s handle, %2: the order of magnitude, %3: right answers, %4: wrong answers, %5: the precision. HTML.</extracomment>
        <translation>#Resultados de %1 Prueba: %2 Correctas:%3 Erradas:%4 Pecisi&amp;oacute;n:%5% </translation>
    </message>
    <message>
        <source>#MATEMATICAS Convertir textos en cifras. </source>
        <extracomment>the short message&apos;s subject, the same in Spanish and English</extracomment>
        <translation>#MATEMATICAS Convertir textos en cifras. </translation>
    </message>
</context>
<context>
    <name>ResumenEnvios</name>
    <message>
        <source>Resultados al servicio del colegio: enviados.</source>
        <translation>Results to the school&apos;s service: sent.</translation>
    </message>
    <message>
        <source>Resultados al servicio del colegio: no se pudieron enviar (%1); quedan guardados para enviar más tarde.</source>
        <extracomment>%1: why the results could not be sent</extracomment>
        <translation>Results to the school&apos;s service: could not be sent (%1); kept to send later.</translation>
    </message>
    <message>
        <source>Resultados al servicio del colegio: no configurado; se configura en «Configurar», botón «Ajustes…».</source>
        <translation>Results to the school&apos;s service: not set up; set it up in &quot;Configuration&quot;, button &quot;Settings…&quot;.</translation>
    </message>
    <message>
        <source>Resultados al servicio del colegio: no se enviaron: %1</source>
        <extracomment>%1: why the results were not sent</extracomment>
        <translation>Results to the school&apos;s service: not sent: %1</translation>
    </message>
    <message>
        <source>Informe por correo: enviado.</source>
        <translation>Report by e-mail: sent.</translation>
    </message>
    <message>
        <source>Informe por correo: no se pudo enviar (%1); queda guardado para enviar más tarde.</source>
        <extracomment>%1: why the mail could not be sent</extracomment>
        <translation>Report by e-mail: could not be sent (%1); kept to send later.</translation>
    </message>
    <message>
        <source>Informe por correo: no configurado; se configura en «Configurar», botón «Ajustes…».</source>
        <translation>Report by e-mail: not set up; set it up in &quot;Configuration&quot;, button &quot;Settings…&quot;.</translation>
    </message>
    <message>
        <source>Informe por correo: no se envió: %1</source>
        <extracomment>%1: why the mail was not sent</extracomment>
        <translation>Report by e-mail: not sent: %1</translation>
    </message>
    <message numerus="yes">
        <source>Sesión terminada: %n respuestas (acertadas: %1, erradas: %2).</source>
        <extracomment>%n: answers given; %1: right ones; %2: wrong ones</extracomment>
        <translation>
            <numerusform>Session over: %n answer (right: %1, wrong: %2).</numerusform>
            <numerusform>Session over: %n answers (right: %1, wrong: %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SelectorTiempo</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>× 1,5</source>
        <translation>× 1.5</translation>
    </message>
    <message>
        <source>× 2</source>
        <translation>× 2</translation>
    </message>
    <message>
        <source>× 3</source>
        <translation>× 3</translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>No limit</translation>
    </message>
</context>
<context>
    <name>SubidaResultados</name>
    <message>
        <source>Envío cancelado</source>
        <translation>Sending cancelled</translation>
    </message>
    <message>
        <source>No se pudo conectar con el servidor de resultados</source>
        <translation>Could not connect to the results server</translation>
    </message>
    <message>
        <source>Enviando resultados…</source>
        <translation>Sending results…</translation>
    </message>
</context>
<context>
    <name>TFjuego</name>
    <message>
        <source>Posición</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Tesoria</source>
        <translation>Tesoria</translation>
    </message>
    <message>
        <source>Balance de tesorones</source>
        <translation>Balance de tesorones</translation>
    </message>
    <message>
        <source>Valor de la moneda:</source>
        <translation>Valor de la moneda:</translation>
    </message>
    <message>
        <source>Valor de la moneda</source>
        <translation>Valor de la moneda</translation>
    </message>
    <message>
        <source>Crédito:</source>
        <translation>Crédito:</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Ganadas:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Ganadas</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>crédito pagado:</source>
        <translation>crédito pagado:</translation>
    </message>
    <message>
        <source>Crédito pagado</source>
        <translation>Crédito pagado</translation>
    </message>
    <message>
        <source>Entradas:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Multas:</source>
        <translation>Multas:</translation>
    </message>
    <message>
        <source>Multas</source>
        <translation>Multas</translation>
    </message>
    <message>
        <source>Balance final:</source>
        <translation>Balance final:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Posición:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Retrocesos:</source>
        <translation>Retrocesos:</translation>
    </message>
    <message>
        <source>Retrocesos</source>
        <translation>Retrocesos</translation>
    </message>
</context>
<context>
    <name>TFnal</name>
    <message>
        <source>Versión Beta.</source>
        <translation>Versión Beta.</translation>
    </message>
    <message>
        <source>Ocultar texto</source>
        <translation>Hide words</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Detalles…</source>
        <translation>Details…</translation>
    </message>
    <message>
        <source>Twitter:</source>
        <translation>Twitter:</translation>
    </message>
    <message>
        <source>Reportar</source>
        <translation>Reportar</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Tiempo para responder</source>
        <translation>Answer time</translation>
    </message>
    <message>
        <source>Enviar tuit</source>
        <translation>Enviar tuit</translation>
    </message>
    <message>
        <source>Explicar errores</source>
        <translation>Explain mistakes</translation>
    </message>
    <message>
        <source>Alto contraste</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>En un paìs llamado Tesoria todas las personas comienzan su vida pobres. Nadie hereda fortunas ni tierras: cada habitante llega al mundo con los bolsillos vacíos y con una sola riqueza, la habilidad de sus manos y de su cabeza. La moneda oficial del paìs es el tesorón, una pieza redonda y brillante que lleva grabada una balanza, porque en Tesoria todo se pesa y todo se cuenta.

Como nadie tiene con qué empezar, el Banco de Tesoria presta a cada joven un crédito de 20 tesorones para que pueda trabajar. Con ese dinero se compran las herramientas y, sobre todo, se paga la entrada al taller: en Tesoria quien quiere trabajar paga una entrada de 5 tesorones cada vez que cruza la puerta de la faena.

El trabajo consiste en escribir cifras. Los escribanos de Tesoria leen números escritos con palabras y los copian en cifras en los grandes libros del reino. Cada pieza bien hecha se paga, y se paga mejor cuanto más alta es la clase social de quien la hace. Los quebrados ganan apenas un tesorón por pieza; los aprendices y los artesanos ganan algo más; los comerciantes y los banqueros cobran varias veces eso, y los magnates globales, que viven en lo alto de la escalera, reciben por una sola pieza lo que un quebrado gana en una semana. Nadie sube por suerte: se sube trabajando bien, número tras número.

El crédito no se olvida. Quien se va a descansar sin haberlo pagado descubre al volver que ha crecido un poco, como crece la hierba mientras uno duerme. Por eso los tesorianos prudentes pagan primero lo que deben y solo después guardan sus ganancias.

Hacer mal las cosas también tiene su precio. Un número mal copiado trae una multa de hasta el cuarenta por ciento de lo ganado, y además el tesorón de quien se equivoca se devalúa: cada pieza siguiente le rinde menos. Muchos errores seguidos hacen retroceder a cualquiera en la escalera, y más de un banquero ha vuelto a ser aprendiz por distraído.

Dicen los abuelos de Tesoria que la riqueza verdadera no está en los cofres sino en la atención. Quien lee con cuidado, piensa antes de escribir y no se rinde ante los números largos llega tarde o temprano a lo más alto. ¿Te atreves a intentarlo?</source>
        <translation>En un paìs llamado Tesoria todas las personas comienzan su vida pobres. Nadie hereda fortunas ni tierras: cada habitante llega al mundo con los bolsillos vacíos y con una sola riqueza, la habilidad de sus manos y de su cabeza. La moneda oficial del paìs es el tesorón, una pieza redonda y brillante que lleva grabada una balanza, porque en Tesoria todo se pesa y todo se cuenta.

Como nadie tiene con qué empezar, el Banco de Tesoria presta a cada joven un crédito de 20 tesorones para que pueda trabajar. Con ese dinero se compran las herramientas y, sobre todo, se paga la entrada al taller: en Tesoria quien quiere trabajar paga una entrada de 5 tesorones cada vez que cruza la puerta de la faena.

El trabajo consiste en escribir cifras. Los escribanos de Tesoria leen números escritos con palabras y los copian en cifras en los grandes libros del reino. Cada pieza bien hecha se paga, y se paga mejor cuanto más alta es la clase social de quien la hace. Los quebrados ganan apenas un tesorón por pieza; los aprendices y los artesanos ganan algo más; los comerciantes y los banqueros cobran varias veces eso, y los magnates globales, que viven en lo alto de la escalera, reciben por una sola pieza lo que un quebrado gana en una semana. Nadie sube por suerte: se sube trabajando bien, número tras número.

El crédito no se olvida. Quien se va a descansar sin haberlo pagado descubre al volver que ha crecido un poco, como crece la hierba mientras uno duerme. Por eso los tesorianos prudentes pagan primero lo que deben y solo después guardan sus ganancias.

Hacer mal las cosas también tiene su precio. Un número mal copiado trae una multa de hasta el cuarenta por ciento de lo ganado, y además el tesorón de quien se equivoca se devalúa: cada pieza siguiente le rinde menos. Muchos errores seguidos hacen retroceder a cualquiera en la escalera, y más de un banquero ha vuelto a ser aprendiz por distraído.

Dicen los abuelos de Tesoria que la riqueza verdadera no está en los cofres sino en la atención. Quien lee con cuidado, piensa antes de escribir y no se rinde ante los números largos llega tarde o temprano a lo más alto. ¿Te atreves a intentarlo?</translation>
    </message>
    <message>
        <source>Progreso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Cifrabel</source>
        <translation>Cifrabel</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Estamos practicando</source>
        <translation>Estamos practicando</translation>
    </message>
    <message>
        <source>Juego</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Estamos Jugando!</source>
        <translation>Estamos Jugando!</translation>
    </message>
    <message>
        <source>Descanso</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Descansando</source>
        <translation>Descansando</translation>
    </message>
</context>
<context>
    <name>TFregistroInternet</name>
    <message>
        <source>Registro Internet</source>
        <translation>Registro Internet</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>No se pudo cargar la subida de resultados: %1</source>
        <extracomment>%1: the plugin file and why it could not be loaded</extracomment>
        <translation>Could not load the results upload: %1</translation>
    </message>
    <message>
        <source>Buscando %1</source>
        <extracomment>%1: the results server</extracomment>
        <translation>Buscando %1</translation>
    </message>
    <message>
        <source>Conectando con %1</source>
        <extracomment>%1: the results server</extracomment>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectando</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>TextosVentana</name>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>Escala larga</source>
        <translation>Short scale</translation>
    </message>
    <message>
        <source>Comentario:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Practicar</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Jugar</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Acertados:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Errados:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>Jugados:</source>
        <translation>Played:</translation>
    </message>
    <message>
        <source>RETROCESOS</source>
        <translation>STEP BACK</translation>
    </message>
    <message>
        <source>PUNTUACIÓN</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>TASA</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>CRÉDITO</source>
        <translation>CREDIT</translation>
    </message>
    <message>
        <source>GANADAS</source>
        <translation>EARNED</translation>
    </message>
    <message>
        <source>CRÉDITO PAGADO</source>
        <translation>PAID</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>MULTAS</source>
        <translation>PENALTY</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Orden de magnitud</source>
        <translation>Order of magnitude</translation>
    </message>
    <message>
        <source>Instituto:</source>
        <translation>Institute:</translation>
    </message>
    <message>
        <source>Curso:</source>
        <translation>Course:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Docente:</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Representante:</source>
        <translation>Representative:</translation>
    </message>
    <message>
        <source>Pruebas logradas</source>
        <translation>Successful tests</translation>
    </message>
    <message>
        <source>Pruebas erradas</source>
        <translation>Wrong tests</translation>
    </message>
    <message>
        <source>Precisión</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Tiempo promedio</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>Números convertidos</source>
        <translation>Converted numbers</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>trillonesimos/atto</source>
        <translation>quintillionth/atto</translation>
    </message>
    <message>
        <source>milbillonesimos/femto/f</source>
        <translation>quadrillionth/femto/f</translation>
    </message>
    <message>
        <source>billonesimos/pico/p</source>
        <translation>trillionth/pico/p</translation>
    </message>
    <message>
        <source>milmillonesimos/nano/n </source>
        <translation>billionth/nano/n </translation>
    </message>
    <message>
        <source>millonesimos/micro/u </source>
        <translation>millionth/micro/u </translation>
    </message>
    <message>
        <source>milesimos/mili/m   </source>
        <translation>thousandth/mili/m   </translation>
    </message>
    <message>
        <source>centesimos/centi/c </source>
        <translation>hundred/centi/c </translation>
    </message>
    <message>
        <source>décimos/deci/d   </source>
        <translation>tenth/deci/d   </translation>
    </message>
    <message>
        <source>miles/millares/kilo/k </source>
        <translation>thousand/kilo/k </translation>
    </message>
    <message>
        <source>millones/mega/M   </source>
        <translation>million/mega/M   </translation>
    </message>
    <message>
        <source>millardos/giga/G   </source>
        <translation>billion/giga/G   </translation>
    </message>
    <message>
        <source>Billones/tera/T  </source>
        <translation>trillion/tera/T  </translation>
    </message>
    <message>
        <source>mil billones/peta/P </source>
        <translation>quadrillion/peta/P </translation>
    </message>
    <message>
        <source>trillones/exa/E </source>
        <translation>quintillion/exa/E </translation>
    </message>
    <message>
        <source>Respuesta en cifras</source>
        <translation>Answer in figures</translation>
    </message>
    <message>
        <source>Usuario de Twitter</source>
        <translation>Twitter handle</translation>
    </message>
    <message>
        <source>Institución</source>
        <translation>Institute</translation>
    </message>
    <message>
        <source>Curso</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Correo del alumno</source>
        <translation>Pupil&apos;s e-mail</translation>
    </message>
    <message>
        <source>Correo del docente</source>
        <translation>Teacher&apos;s e-mail</translation>
    </message>
    <message>
        <source>Correo del representante</source>
        <translation>Representative&apos;s e-mail</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Anotaciones</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Sitio web de Cifrabel</source>
        <translation>Cifrabel web site</translation>
    </message>
    <message>
        <source>Secciones</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Acertados</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Errados</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Número en letras</source>
        <translation>Number in words</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Qué falló en la última respuesta</source>
        <translation>What went wrong in the last answer</translation>
    </message>
    <message>
        <source>Jugados</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Retrocesos</source>
        <translation>Step backs</translation>
    </message>
    <message>
        <source>Puntuación</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Tasa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Ganadas</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>Crédito pagado</source>
        <translation>Credit paid</translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entry fees</translation>
    </message>
    <message>
        <source>Multas</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Posición</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Código de usuario</source>
        <translation>User code</translation>
    </message>
    <message>
        <source>Pruebas correctas</source>
        <translation>Successful tests</translation>
    </message>
    <message>
        <source>Precisión en porcentaje</source>
        <translation>Precision in percent</translation>
    </message>
    <message>
        <source>Tiempo de juego en minutos</source>
        <translation>Play time in minutes</translation>
    </message>
    <message>
        <source>Abre la página de resultados</source>
        <translation>Opens the results page</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfrmMessageEditor</name>
    <message>
        <source>Message Editor</source>
        <translation>Message Editor</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;CC:</source>
        <translation>&amp;CC:</translation>
    </message>
    <message>
        <source>BCC:</source>
        <translation>BCC:</translation>
    </message>
    <message>
        <source>&amp;Subject:</source>
        <translation>&amp;Subject:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Return &amp;Reciept</source>
        <translation>Return &amp;Reciept</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Filename/ContentType</source>
        <translation>Filename/ContentType</translation>
    </message>
    <message>
        <source>File Attachment</source>
        <translation>File Attachment</translation>
    </message>
    <message>
        <source>Text Content Type</source>
        <translation>Text Content Type</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Advanced</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>Sen&amp;d</translation>
    </message>
</context>
<context>
    <name>TipoError</name>
    <message>
        <source>decimales de más</source>
        <translation>extra decimals</translation>
    </message>
    <message>
        <source>grupo de más</source>
        <translation>extra group</translation>
    </message>
    <message>
        <source>Sin puntos ni comas entre grupos.</source>
        <translation>No points or commas.</translation>
    </message>
    <message>
        <source>Sin comas entre los grupos.</source>
        <translation>No commas between groups.</translation>
    </message>
    <message>
        <source>Sin puntos entre los grupos.</source>
        <translation>No points between groups.</translation>
    </message>
    <message>
        <source>unos decimales de más</source>
        <translation>extra decimals</translation>
    </message>
    <message>
        <source>un grupo de más</source>
        <translation>an extra group</translation>
    </message>
    <message>
        <source>las %1</source>
        <extracomment>%1: a group&apos;s name, &quot;unidades&quot;</extracomment>
        <translation>the %1</translation>
    </message>
    <message>
        <source>los %1</source>
        <extracomment>%1: a group&apos;s name, &quot;millones&quot;, &quot;milésimos&quot;</extracomment>
        <translation>the %1</translation>
    </message>
    <message>
        <source>Escribiste %1 en %2; va en %3.</source>
        <translation>You wrote %1 in %2; it belongs in %3.</translation>
    </message>
    <message>
        <source>la cifra de las unidades</source>
        <translation>the units digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas</source>
        <translation>the tens digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas</source>
        <translation>the hundreds digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de millar</source>
        <translation>the thousands digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de millar</source>
        <translation>the ten thousands digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de millar</source>
        <translation>the hundred thousands digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de millón</source>
        <translation>the millions digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de millón</source>
        <translation>the ten millions digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de millón</source>
        <translation>the hundred millions digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de millardo</source>
        <translation>the billions digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de millardo</source>
        <translation>the ten billions digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de millardo</source>
        <translation>the hundred billions digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de billón</source>
        <translation>the trillions digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de billón</source>
        <translation>the ten trillions digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de billón</source>
        <translation>the hundred trillions digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de millar de billón</source>
        <translation>the quadrillions digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de millar de billón</source>
        <translation>the ten quadrillions digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de millar de billón</source>
        <translation>the hundred quadrillions digit</translation>
    </message>
    <message>
        <source>la cifra de las unidades de trillón</source>
        <translation>the quintillions digit</translation>
    </message>
    <message>
        <source>la cifra de las decenas de trillón</source>
        <translation>the ten quintillions digit</translation>
    </message>
    <message>
        <source>la cifra de las centenas de trillón</source>
        <translation>the hundred quintillions digit</translation>
    </message>
    <message>
        <source>la cifra de los décimos</source>
        <translation>the tenths digit</translation>
    </message>
    <message>
        <source>la cifra de los centésimos</source>
        <translation>the hundredths digit</translation>
    </message>
    <message>
        <source>la cifra de los milésimos</source>
        <translation>the thousandths digit</translation>
    </message>
    <message>
        <source>la %1.ª cifra decimal</source>
        <extracomment>%1: the place after the decimal sign, 4 to 18</extracomment>
        <translation>the %1th decimal digit</translation>
    </message>
    <message>
        <source>Falta el grupo %1.</source>
        <translation>You left out %1.</translation>
    </message>
    <message>
        <source>Faltan los grupos %1.</source>
        <translation>You left out %1.</translation>
    </message>
    <message>
        <source>Sobra el grupo %1.</source>
        <translation>Group %1 is extra.</translation>
    </message>
    <message>
        <source>Sobran los grupos %1.</source>
        <translation>Groups %1 are extra.</translation>
    </message>
    <message numerus="yes">
        <source>Faltan %n ceros.</source>
        <translation>
            <numerusform>One zero is missing.</numerusform>
            <numerusform>%n zeros are missing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sobran %n ceros.</source>
        <translation>
            <numerusform>One zero too many.</numerusform>
            <numerusform>%n zeros too many.</numerusform>
        </translation>
    </message>
    <message>
        <source>Falta una cifra.</source>
        <translation>A figure is missing.</translation>
    </message>
    <message>
        <source>Sobra una cifra.</source>
        <translation>One figure too many.</translation>
    </message>
    <message>
        <source>Está mal %1.</source>
        <extracomment>%1: a digit&apos;s place, &quot;la cifra de las centenas&quot;</extracomment>
        <translation>%1 is wrong.</translation>
    </message>
    <message numerus="yes">
        <source>Están mal %n cifras.</source>
        <translation>
            <numerusform>%n digit is wrong.</numerusform>
            <numerusform>%n digits are wrong.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cifras erróneas en %n grupos.</source>
        <translation>
            <numerusform>Wrong figures in %n group.</numerusform>
            <numerusform>Wrong figures in %n groups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cifras erróneas en %1.</source>
        <translation>Wrong figures in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Sobran %n ceros al final.</source>
        <translation>
            <numerusform>A zero too many at the end.</numerusform>
            <numerusform>%n zeros too many at the end.</numerusform>
        </translation>
    </message>
    <message>
        <source>Faltan los decimales.</source>
        <translation>The decimals are missing.</translation>
    </message>
    <message>
        <source>Decimales fuera de lugar.</source>
        <translation>Decimals in the wrong place.</translation>
    </message>
    <message>
        <source>En inglés, punto decimal.</source>
        <translation>In English, a decimal point.</translation>
    </message>
    <message>
        <source>En español, coma decimal.</source>
        <translation>In Spanish, a decimal comma.</translation>
    </message>
    <message>
        <source>No escribiste ninguna cifra.</source>
        <translation>You typed no figures.</translation>
    </message>
    <message>
        <source>Se acabó el tiempo.</source>
        <translation>Time ran out.</translation>
    </message>
    <message>
        <source>%1: no escribiste nada, era %2</source>
        <translation>%1: you wrote nothing, it was %2</translation>
    </message>
    <message>
        <source>%1: escribiste %2, no había nada</source>
        <translation>%1: you wrote %2, there was nothing</translation>
    </message>
    <message>
        <source>%1: escribiste %2, era %3</source>
        <translation>%1: you wrote %2, it was %3</translation>
    </message>
    <message>
        <source>Sin error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Grupo que falta, sobra o va en otra escala</source>
        <translation>Group missing, extra or in another scale</translation>
    </message>
    <message>
        <source>Ceros de más o de menos</source>
        <translation>Zeros missing or extra</translation>
    </message>
    <message>
        <source>Cifra equivocada, de más o de menos</source>
        <translation>Figure wrong, missing or extra</translation>
    </message>
    <message>
        <source>Decimales en otro lugar</source>
        <translation>Wrong decimal places</translation>
    </message>
    <message>
        <source>Signo decimal del otro idioma</source>
        <translation>The other language&apos;s decimal sign</translation>
    </message>
    <message>
        <source>Separadores entre los grupos</source>
        <translation>Separators between the groups</translation>
    </message>
    <message>
        <source>Respuesta vacía</source>
        <translation>Empty answer</translation>
    </message>
    <message>
        <source>Fuera de tiempo</source>
        <translation>Too late</translation>
    </message>
    <message>
        <source>Era: </source>
        <translation>It was: </translation>
    </message>
    <message>
        <source>Escribiste: </source>
        <translation>You wrote: </translation>
    </message>
</context>
<context>
    <name>TransporteSmtp</name>
    <message>
        <source>No se pudo leer el certificado de CA &quot;%1&quot;</source>
        <translation>Could not read the CA certificate &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No se pudo preparar el correo: %1</source>
        <extracomment>%1: libcurl&apos;s reason</extracomment>
        <translation>Could not prepare the mail: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar libcurl</source>
        <translation>Could not start libcurl</translation>
    </message>
    <message>
        <source>No hay un servidor de correo configurado</source>
        <translation>No mail server is set up</translation>
    </message>
    <message>
        <source>Servidor de correo no válido: &quot;%1&quot;</source>
        <translation>Invalid mail server: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Envío cancelado</source>
        <translation>Sending cancelled</translation>
    </message>
    <message>
        <source>No se pudo enviar el correo por %1:%2: %3</source>
        <extracomment>%1: the mail server, %2: its port, %3: libcurl&apos;s reason</extracomment>
        <translation>Could not send the mail through %1:%2: %3</translation>
    </message>
    <message>
        <source>%1 (el servidor respondió: %2)</source>
        <extracomment>%1: why the mail could not be sent, %2: the server&apos;s last reply</extracomment>
        <translation>%1 (the server replied: %2)</translation>
    </message>
</context>
<context>
    <name>Voz</name>
    <message>
        <source>La práctica sigue con el texto a la vista.</source>
        <translation>Practice goes on with the words shown.</translation>
    </message>
    <message>
        <source>No se pudo cargar la biblioteca de voz.</source>
        <translation>The speech library could not be loaded.</translation>
    </message>
    <message>
        <source>No hay un motor de voz instalado.</source>
        <translation>No speech engine is installed.</translation>
    </message>
    <message>
        <source>El motor de voz no responde.</source>
        <translation>The speech engine does not answer.</translation>
    </message>
    <message>
        <source>El motor de voz no tiene una voz en español.</source>
        <extracomment>The language the interface is in: &quot;en español&quot;, &quot;English&quot;.</extracomment>
        <translation>The speech engine has no English voice.</translation>
    </message>
    <message>
        <source>Ninguna voz funciona: el servicio de voz no contesta.</source>
        <translation>No voice is working: the speech service does not answer.</translation>
    </message>
</context>
</TS>
