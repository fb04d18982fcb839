<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../ui/announcer.cpp" line="+25"/>
        <source>Written %1</source>
        <translation>Zapisano %1</translation>
    </message>
</context>
<context>
    <name>ByteReadout</name>
    <message>
        <location filename="../ui/byte_readout.cpp" line="+39"/>
        <source>%1 = %2, signed %3</source>
        <translation>%1=%2, ze znakiem %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>byte %1 (%2), frame %3 + %4: %5</source>
        <translation>bajt %1 (%2), klatka %3+%4: %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1-bit %2 = %3</source>
        <translation>%1-bitowo %2 = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-bit: runs past the bytes shown</source>
        <translation>%1-bitowo: wychodzi poza pokazane bajty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte %1 (%2), offset %3 in frame %4: %5; little-endian from here: %6, %7</source>
        <translation>bajt %1 (%2), przesunięcie %3 w klatce %4: %5; little-endian od tego miejsca: %6, %7</translation>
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
        <translation>Użycie: tessivar [PLIK]
Zagląda do wnętrza pliku wideo [AVF-95]: jego nagłówka, klatek, bajtów każdej
klatki oraz ścieżki dźwiękowej zapisywanej obok jako plik WAV.

PLIK jest wczytywany tak, jakby został upuszczony na okno. Aby otworzyć inne,
upuść pliki na okno lub naciśnij Ctrl+O; Escape zamyka okno.

  -h, --help     wyświetla tę pomoc i kończy działanie
      --version  wyświetla wersję i kończy działanie

Przyjmowane są też opcje samego Qt (-platform, -style, ...). Do skryptów
i całych folderów plików służy tessivar-cli.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown option: %1</source>
        <translation>nieznana opcja: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;tessivar --help&apos;.</source>
        <translation>Spróbuj „tessivar --help”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
tessivar-cli does what the window does without one.</source>
        <translation>brak ekranu, na którym można otworzyć okno: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.
tessivar-cli robi bez ekranu to, co robi okno.</translation>
    </message>
</context>
<context>
    <name>ExtractController</name>
    <message>
        <location filename="../ui/extract_controller.cpp" line="+15"/>
        <source>Extract Audio (%1)</source>
        <translation>Zapisz dźwięk jako plik WAV (%1)</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <location filename="../ui/file_opener.cpp" line="+18"/>
        <source>Open a video</source>
        <translation>Otwórz wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[AVF-95] videos (*.avf);;All files (*)</source>
        <translation>Pliki wideo [AVF-95] (*.avf);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FrameBytesController</name>
    <message>
        <location filename="../ui/frame_bytes_controller.cpp" line="+79"/>
        <source>Copied offset %1</source>
        <translation>Skopiowano przesunięcie %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied %1 bytes of frame %2</source>
        <translation>Skopiowane bajty klatki %2: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save frame %1&apos;s bytes</source>
        <translation>Zapisz bajty klatki %1</translation>
    </message>
</context>
<context>
    <name>GoTo</name>
    <message>
        <location filename="../ui/go_to.cpp" line="+25"/>
        <source>The file has 1 frame.</source>
        <translation>Plik ma 1 klatkę.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file has %1 frames.</source>
        <translation>
            <numerusform>Plik ma %1 klatkę.</numerusform>
            <numerusform>Plik ma %1 klatki.</numerusform>
            <numerusform>Plik ma %1 klatek.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type a frame number, or a file offset in decimal or after 0x.</source>
        <translation>Wpisz numer klatki albo przesunięcie w pliku, dziesiętnie lub po 0x.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No frame holds offset %1: the file has %2 bytes.</source>
        <translation>Żadna klatka nie zawiera przesunięcia %1: rozmiar pliku to %2 B.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No frame holds offset %1: the first frame starts at %2.</source>
        <translation>Żadna klatka nie zawiera przesunięcia %1: pierwsza klatka zaczyna się od %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No listed frame holds offset %1: it is in frame %2, found past the %3 listed.</source>
        <translation>
            <numerusform>Żadna klatka z listy nie zawiera przesunięcia %1: leży ono w klatce %2, znalezionej poza listą (klatki na liście: %3).</numerusform>
            <numerusform>Żadna klatka z listy nie zawiera przesunięcia %1: leży ono w klatce %2, znalezionej poza listą (klatki na liście: %3).</numerusform>
            <numerusform>Żadna klatka z listy nie zawiera przesunięcia %1: leży ono w klatce %2, znalezionej poza listą (klatki na liście: %3).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToController</name>
    <message>
        <location filename="../ui/go_to_controller.cpp" line="+34"/>
        <source>Go to: byte %1 is %2 bytes into frame %3, past the %4 shown</source>
        <translation>Bajt %1: klatka %3, +%2 B, poza pokazanymi %4 B</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <location filename="../ui/go_to_dialog.cpp" line="+13"/>
        <source>Go to</source>
        <translation>Przejdź do</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame number or file offset</source>
        <translation>Numer klatki lub przesunięcie w pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frame number</source>
        <translation>Numer &amp;klatki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;offset (decimal, or hexadecimal after 0x)</source>
        <translation>&amp;Przesunięcie w pliku (dziesiętnie lub szesnastkowo po 0x)</translation>
    </message>
</context>
<context>
    <name>LoadController</name>
    <message>
        <location filename="../ui/load_controller.cpp" line="+17"/>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the file is read</source>
        <translation>Jaka część pliku została wczytana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops reading the file</source>
        <translation>Przerywa wczytywanie pliku</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="+66"/>
        <source>Extract Audio</source>
        <translation>Zapisz dźwięk</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+73"/>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>What is wrong with the file, as tessivar-cli check says it</source>
        <translation>Co jest nie tak z plikiem, tak jak podaje to tessivar-cli check</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the window has just done</source>
        <translation>Co okno właśnie zrobiło</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File header</source>
        <translation>Nagłówek pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture width, height and frame count the file announces</source>
        <translation>Szerokość i wysokość obrazu oraz liczba klatek podane w pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame with its byte offset; selecting one shows its first bytes</source>
        <translation>Każda klatka z jej przesunięciem w bajtach; zaznaczenie klatki pokazuje jej pierwsze bajty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu</source>
        <translation>Spacja odtwarza od zaznaczonej klatki; Ctrl+G przechodzi do klatki; Shift+F10 otwiera menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame bytes</source>
        <translation>Bajty klatki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected frame&apos;s first 384 bytes in hexadecimal, 16 a line, and where its marker is</source>
        <translation>Pierwsze 384 bajty zaznaczonej klatki szesnastkowo, po 16 w wierszu, oraz położenie jej znacznika</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to…</source>
        <translation>Przejdź do…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy Offset</source>
        <translation>Kopiuj przesunięcie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Shown Bytes</source>
        <translation>Kopiuj pokazane bajty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Frame Bytes…</source>
        <translation>Zapisz bajty klatki…</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>invalid file!</source>
        <translation>nieprawidłowy plik!</translation>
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
        <translation>Nie wczytano pliku</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Frame sizes</source>
        <translation>Rozmiary klatek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame&apos;s size in bytes over time, on an axis from 0</source>
        <translation>Rozmiar każdej klatki w bajtach w czasie, na osi od 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveform over the same time, the six seconds of lead-in first</source>
        <translation>Przebieg fali w tym samym czasie, najpierw sześć sekund wstępu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1 @ %2 · %3 bytes · %4</source>
        <translation>frame %1 @ %2 · %3 B · %4</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <location filename="../ui/overview_window.cpp" line="+58"/>
        <location line="+69"/>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The frame sizes and the sound of the loaded file over time</source>
        <translation>Rozmiary klatek i dźwięk wczytanego pliku w czasie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame sizes and sound</source>
        <translation>Rozmiary klatek i dźwięk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Above, each frame&apos;s size in bytes; below, the waveform, the six seconds of lead-in first. Left and Right move the frame cursor; + and - zoom; Home and End go to the ends</source>
        <translation>U góry rozmiar każdej klatki w bajtach; u dołu przebieg fali, najpierw sześć sekund wstępu. Strzałki w lewo i w prawo przesuwają kursor klatki; + i - powiększają i pomniejszają; Home i End przechodzą na końce</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Overview — %1</source>
        <translation>Przegląd — %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>No file loaded</source>
        <translation>Nie wczytano pliku</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summarising…</source>
        <translation>Podsumowywanie…</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>SVG pictures (*.svg)</source>
        <translation>Obrazy SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the overview</source>
        <translation>Zapisz przegląd</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <location filename="../ui/playback_controller.cpp" line="+73"/>
        <source>No sound output</source>
        <translation>Brak wyjścia audio</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause (Space)</source>
        <translation>Wstrzymaj (Spacja)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauses the sound; Play goes on from there</source>
        <translation>Wstrzymuje dźwięk; Odtwórz wznawia od tego miejsca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play (Space)</source>
        <translation>Odtwórz (Spacja)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays the sound from the selected frame on</source>
        <translation>Odtwarza dźwięk od zaznaczonej klatki</translation>
    </message>
</context>
<context>
    <name>PlotPainting</name>
    <message>
        <location filename="../ui/plot_painting.cpp" line="+63"/>
        <source>frame size (bytes)</source>
        <translation>rozmiar klatki (bajty)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>lead-in</source>
        <translation>wstęp</translation>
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
        <translation>zadeklarowane klatki: %1, znalezione: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames announced, %2 found</source>
        <translation>zadeklarowane klatki: %1, znalezione: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last frame is not used</source>
        <translation>zadeklarowane klatki: %1, znalezione: %2; ostatnia klatka nie jest używana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last %3 are not used</source>
        <translation>zadeklarowane klatki: %1, znalezione: %2; nieużywane ostatnie klatki: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last frame is not used</source>
        <translation>zadeklarowane klatki: %1, znalezione: %2; ostatnia klatka nie jest używana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last %3 are not used</source>
        <translation>zadeklarowane klatki: %1, znalezione: %2; nieużywane ostatnie klatki: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a frame marker at %1 lies in the last 63 bytes, where frames are never searched</source>
        <translation>znacznik klatki pod adresem %1 leży w ostatnich 63 bajtach, gdzie klatki nigdy nie są szukane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 starts before the lead-in ends (byte %2)</source>
        <translation>%1 zaczyna się przed końcem wstępu (bajt %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too short to hold its 6-second lead-in sound</source>
        <translation>plik jest za krótki na 6 s dźwięku wstępu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frame %1&apos;s sound would start before the file: frame %2 starts at %3</source>
        <translation>dźwięk klatki %1 byłby przed plikiem (klatka %2 od %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sound is too long for a WAV file</source>
        <translation>dźwięk jest za długi na plik WAV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes, fewer than its prefix, marker and sound (%4)</source>
        <translation>ostatnia klatka, klatka %1 pod adresem %2, ma %3 B, mniej niż jej prefiks, znacznik i dźwięk (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes where the others hold %4: it is cut</source>
        <translation>ostatnia klatka, klatka %1 pod adresem %2, ma %3 B, a pozostałe %4: jest ucięta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound file would replace the video file itself</source>
        <translation>plik dźwiękowy zastąpiłby sam plik wideo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier file of this run has the same sound file</source>
        <translation>wcześniejszy plik tego przebiegu ma ten sam plik dźwiękowy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %1 is %2; line %3 of the manifest says %4</source>
        <translation>jego %1 to %2; wiersz %3 manifestu podaje %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not found; line %1 of the manifest lists it</source>
        <translation>nie znaleziono; wiersz %1 manifestu go wymienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not listed in the manifest</source>
        <translation>nie ma go w manifeście</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not written: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written; the last frame is cut</source>
        <translation>zapisano; ostatnia klatka jest ucięta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>would be written; the last frame is cut</source>
        <translation>zostałby zapisany; ostatnia klatka jest ucięta</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+53"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <location filename="../analysis/frame_summary.h" line="+82"/>
        <source>%1 frame listed (%2 announced, %3 found)</source>
        <translation>klatki na liście: %1 (zadeklarowane: %2, znalezione: %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames listed (%2 announced, %3 found)</source>
        <translation>klatki na liście: %1 (zadeklarowane: %2, znalezione: %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>frame sizes %1 to %2 bytes, median %3</source>
        <translation>rozmiary klatek od %1 do %2 B, mediana %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+3"/>
        <source>%1</source>
        <comment>frames listed, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
            <numerusform>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictLabel</name>
    <message>
        <location filename="../ui/verdict_label.cpp" line="+22"/>
        <source>No problems found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
</context>
</TS>
