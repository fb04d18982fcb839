<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../ui/announcer.cpp" line="+25"/>
        <source>Written %1</source>
        <translation>%1 escrito</translation>
    </message>
</context>
<context>
    <name>ByteReadout</name>
    <message>
        <location filename="../ui/byte_readout.cpp" line="+39"/>
        <source>%1 = %2, signed %3</source>
        <translation>%1 = %2, con signo %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>byte %1 (%2), frame %3 + %4: %5</source>
        <translation>byte %1 (%2), fotogr. %3+%4: %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1-bit %2 = %3</source>
        <translation>%1 bits %2 = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-bit: runs past the bytes shown</source>
        <translation>%1 bits: sobrepasa los bytes mostrados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte %1 (%2), offset %3 in frame %4: %5; little-endian from here: %6, %7</source>
        <translation>byte %1 (%2), posición %3 en el fotograma %4: %5; little-endian desde aquí: %6, %7</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="+13"/>
        <source>Usage: tessivar [FILE]
Looks inside an [AVF-95] video file: its header, its frames, the bytes of each
frame, and its sound track as a WAV file beside it.

FILE is loaded as if it had been dropped on the window. Drop files on the
window, or press Ctrl+O, to open others; Escape closes it.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s own options (-platform, -style, ...) are taken too. For scripts and whole
folders of files, see tessivar-cli.
</source>
        <translation>Uso: tessivar [ARCHIVO]
Examina el interior de un archivo de vídeo [AVF-95]: su cabecera, sus
fotogramas, los bytes de cada fotograma y su pista de sonido como archivo WAV a
su lado.

ARCHIVO se carga como si se hubiera soltado sobre la ventana. Suelte archivos
sobre la ventana, o pulse Control+O, para abrir otros; Escape la cierra.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

También se aceptan las opciones propias de Qt (-platform, -style, ...). Para
scripts y carpetas enteras de archivos, véase tessivar-cli.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;tessivar --help&apos;.</source>
        <translation>Pruebe «tessivar --help».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
tessivar-cli does what the window does without one.</source>
        <translation>no hay pantalla en la que abrir la ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY.
tessivar-cli hace sin pantalla lo que hace la ventana.</translation>
    </message>
</context>
<context>
    <name>ExtractController</name>
    <message>
        <location filename="../ui/extract_controller.cpp" line="+15"/>
        <source>Extract Audio (%1)</source>
        <translation>Extraer audio (%1)</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <location filename="../ui/file_opener.cpp" line="+18"/>
        <source>Open a video</source>
        <translation>Abrir un vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[AVF-95] videos (*.avf);;All files (*)</source>
        <translation>Vídeos [AVF-95] (*.avf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FrameBytesController</name>
    <message>
        <location filename="../ui/frame_bytes_controller.cpp" line="+79"/>
        <source>Copied offset %1</source>
        <translation>Posición %1 copiada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied %1 bytes of frame %2</source>
        <translation>%1 bytes del fotograma %2 copiados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save frame %1&apos;s bytes</source>
        <translation>Guardar los bytes del fotograma %1</translation>
    </message>
</context>
<context>
    <name>GoTo</name>
    <message>
        <location filename="../ui/go_to.cpp" line="+25"/>
        <source>The file has 1 frame.</source>
        <translation>El archivo tiene 1 fotograma.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file has %1 frames.</source>
        <translation>
            <numerusform>El archivo tiene %1 fotograma.</numerusform>
            <numerusform>El archivo tiene %1 fotogramas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type a frame number, or a file offset in decimal or after 0x.</source>
        <translation>Escriba un número de fotograma, o una posición en el archivo en decimal o tras 0x.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No frame holds offset %1: the file has %2 bytes.</source>
        <translation>Ningún fotograma contiene la posición %1: el archivo tiene %2 bytes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No frame holds offset %1: the first frame starts at %2.</source>
        <translation>Ningún fotograma contiene la posición %1: el primer fotograma empieza en %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No listed frame holds offset %1: it is in frame %2, found past the %3 listed.</source>
        <translation>
            <numerusform>Ningún fotograma de la lista contiene la posición %1: está en el fotograma %2, encontrado tras %3 fotograma de la lista.</numerusform>
            <numerusform>Ningún fotograma de la lista contiene la posición %1: está en el fotograma %2, encontrado tras los %3 de la lista.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToController</name>
    <message>
        <location filename="../ui/go_to_controller.cpp" line="+34"/>
        <source>Go to: byte %1 is %2 bytes into frame %3, past the %4 shown</source>
        <translation>Ir a: el byte %1 está a %2 bytes del inicio del fotograma %3, tras los %4 mostrados</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <location filename="../ui/go_to_dialog.cpp" line="+13"/>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame number or file offset</source>
        <translation>Número de fotograma o posición en el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frame number</source>
        <translation>Número de &amp;fotograma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;offset (decimal, or hexadecimal after 0x)</source>
        <translation>&amp;Posición en el archivo (decimal, o hexadecimal tras 0x)</translation>
    </message>
</context>
<context>
    <name>LoadController</name>
    <message>
        <location filename="../ui/load_controller.cpp" line="+17"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the file is read</source>
        <translation>Cuánto del archivo se ha leído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops reading the file</source>
        <translation>Detiene la lectura del archivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="+66"/>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+73"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>What is wrong with the file, as tessivar-cli check says it</source>
        <translation>Qué le pasa al archivo, como lo dice tessivar-cli check</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the window has just done</source>
        <translation>Lo que la ventana acaba de hacer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File header</source>
        <translation>Cabecera del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture width, height and frame count the file announces</source>
        <translation>El ancho y alto de la imagen y el número de fotogramas que anuncia el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame with its byte offset; selecting one shows its first bytes</source>
        <translation>Cada fotograma con su posición en bytes; al seleccionar uno se muestran sus primeros bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu</source>
        <translation>Espacio reproduce desde el fotograma seleccionado; Control+G va a un fotograma; Mayúsculas+F10 abre el menú</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame bytes</source>
        <translation>Bytes del fotograma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected frame&apos;s first 384 bytes in hexadecimal, 16 a line, and where its marker is</source>
        <translation>Los primeros 384 bytes del fotograma seleccionado en hexadecimal, 16 por línea, y dónde está su marcador</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to…</source>
        <translation>Ir a…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy Offset</source>
        <translation>Copiar posición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Shown Bytes</source>
        <translation>Copiar bytes mostrados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Frame Bytes…</source>
        <translation>Guardar bytes del fotograma…</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>invalid file!</source>
        <translation>¡archivo no válido!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>OverviewPlots</name>
    <message>
        <location filename="../ui/overview_plots.cpp" line="+17"/>
        <source>No file loaded</source>
        <translation>Ningún archivo cargado</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Frame sizes</source>
        <translation>Tamaños de fotograma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame&apos;s size in bytes over time, on an axis from 0</source>
        <translation>El tamaño de cada fotograma en bytes a lo largo del tiempo, en un eje desde 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveform over the same time, the six seconds of lead-in first</source>
        <translation>La forma de onda en el mismo tiempo, primero los seis segundos de introducción</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1 @ %2 · %3 bytes · %4</source>
        <translation>frame %1 @ %2 · %3 bytes · %4</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <location filename="../ui/overview_window.cpp" line="+58"/>
        <location line="+69"/>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The frame sizes and the sound of the loaded file over time</source>
        <translation>Los tamaños de fotograma y el sonido del archivo cargado a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame sizes and sound</source>
        <translation>Tamaños de fotograma y sonido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Above, each frame&apos;s size in bytes; below, the waveform, the six seconds of lead-in first. Left and Right move the frame cursor; + and - zoom; Home and End go to the ends</source>
        <translation>Arriba, el tamaño de cada fotograma en bytes; abajo, la forma de onda, primero los seis segundos de introducción. Izquierda y Derecha mueven el cursor de fotograma; + y - hacen zoom; Inicio y Fin van a los extremos</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Overview — %1</source>
        <translation>Vista general — %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>No file loaded</source>
        <translation>Ningún archivo cargado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summarising…</source>
        <translation>Resumiendo…</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the overview</source>
        <translation>Guardar la vista general</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <location filename="../ui/playback_controller.cpp" line="+73"/>
        <source>No sound output</source>
        <translation>Sin salida de audio</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause (Space)</source>
        <translation>Pausa (Espacio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauses the sound; Play goes on from there</source>
        <translation>Pausa el sonido; Reproducir continúa desde ahí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play (Space)</source>
        <translation>Reproducir (Espacio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays the sound from the selected frame on</source>
        <translation>Reproduce el sonido desde el fotograma seleccionado</translation>
    </message>
</context>
<context>
    <name>PlotPainting</name>
    <message>
        <location filename="../ui/plot_painting.cpp" line="+63"/>
        <source>frame size (bytes)</source>
        <translation>tamaño de fotograma (bytes)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>lead-in</source>
        <translation>introducción</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <location filename="../analysis/problem_words.h" line="+20"/>
        <source>%1 frame announced, %2 found</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames announced, %2 found</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last frame is not used</source>
        <translation>%1, %2; el último fotograma no se usa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last %3 are not used</source>
        <translation>%1, %2; los últimos %3 no se usan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last frame is not used</source>
        <translation>%1, %2; el último fotograma no se usa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last %3 are not used</source>
        <translation>%1, %2; los últimos %3 no se usan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a frame marker at %1 lies in the last 63 bytes, where frames are never searched</source>
        <translation>un marcador de fotograma en %1 está en los últimos 63 bytes, donde nunca se buscan fotogramas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 starts before the lead-in ends (byte %2)</source>
        <translation>%1 empieza antes de que termine la introducción (byte %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too short to hold its 6-second lead-in sound</source>
        <translation>el archivo es demasiado corto para sus 6 s de introducción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frame %1&apos;s sound would start before the file: frame %2 starts at %3</source>
        <translation>sonido del fotograma %1 antes del archivo (el %2 en %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sound is too long for a WAV file</source>
        <translation>el sonido es demasiado largo para un archivo WAV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes, fewer than its prefix, marker and sound (%4)</source>
        <translation>el último fotograma, el %1 en %2, tiene %3 bytes, menos que su prefijo, marcador y sonido (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes where the others hold %4: it is cut</source>
        <translation>el último fotograma, el %1 en %2, tiene %3 bytes donde los demás tienen %4: está cortado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound file would replace the video file itself</source>
        <translation>el archivo de sonido reemplazaría el propio archivo de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier file of this run has the same sound file</source>
        <translation>un archivo anterior de esta ejecución tiene el mismo archivo de sonido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %1 is %2; line %3 of the manifest says %4</source>
        <translation>su %1 es %2; la línea %3 del manifiesto dice %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not found; line %1 of the manifest lists it</source>
        <translation>no encontrado; la línea %1 del manifiesto lo incluye</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not listed in the manifest</source>
        <translation>no está en el manifiesto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written; the last frame is cut</source>
        <translation>escrito; el último fotograma está cortado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>would be written; the last frame is cut</source>
        <translation>se escribiría; el último fotograma está cortado</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+53"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1 fotograma anunciado</numerusform>
            <numerusform>%1 fotogramas anunciados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1 encontrado</numerusform>
            <numerusform>%1 encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <location filename="../analysis/frame_summary.h" line="+82"/>
        <source>%1 frame listed (%2 announced, %3 found)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames listed (%2 announced, %3 found)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>frame sizes %1 to %2 bytes, median %3</source>
        <translation>tamaños de fotograma de %1 a %2 bytes, mediana %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+3"/>
        <source>%1</source>
        <comment>frames listed, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 fotograma en la lista</numerusform>
            <numerusform>%1 fotogramas en la lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 anunciado</numerusform>
            <numerusform>%1 anunciados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 encontrado</numerusform>
            <numerusform>%1 encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictLabel</name>
    <message>
        <location filename="../ui/verdict_label.cpp" line="+22"/>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
</context>
</TS>
