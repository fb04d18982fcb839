<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../ui/announcer.cpp" line="+25"/>
        <source>Written %1</source>
        <translation>%1 geschrieben</translation>
    </message>
</context>
<context>
    <name>ByteReadout</name>
    <message>
        <location filename="../ui/byte_readout.cpp" line="+39"/>
        <source>%1 = %2, signed %3</source>
        <translation>%1 = %2, mit Vorz. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>byte %1 (%2), frame %3 + %4: %5</source>
        <translation>Byte %1 (%2), Frame %3+%4: %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1-bit %2 = %3</source>
        <translation>%1 Bit %2 = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-bit: runs past the bytes shown</source>
        <translation>%1 Bit: reicht über die angezeigten Bytes hinaus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte %1 (%2), offset %3 in frame %4: %5; little-endian from here: %6, %7</source>
        <translation>Byte %1 (%2), Offset %3 in Frame %4: %5; Little-Endian ab hier: %6, %7</translation>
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
        <translation>Aufruf: tessivar [DATEI]
Zeigt das Innere einer [AVF-95]-Videodatei: ihren Dateikopf, ihre Frames, die
Bytes jedes Frames und ihre Tonspur als WAV-Datei daneben.

DATEI wird geladen, als wäre sie auf das Fenster gezogen worden. Weitere Dateien
öffnen Sie, indem Sie sie auf das Fenster ziehen oder Strg+O drücken; Esc
schließt das Fenster.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Auch Qts eigene Optionen (-platform, -style, ...) werden angenommen. Für Skripte
und ganze Ordner voller Dateien siehe tessivar-cli.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;tessivar --help&apos;.</source>
        <translation>Siehe »tessivar --help«.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
tessivar-cli does what the window does without one.</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
tessivar-cli leistet ohne Bildschirm, was das Fenster leistet.</translation>
    </message>
</context>
<context>
    <name>ExtractController</name>
    <message>
        <location filename="../ui/extract_controller.cpp" line="+15"/>
        <source>Extract Audio (%1)</source>
        <translation>Ton als WAV-Datei speichern (%1)</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <location filename="../ui/file_opener.cpp" line="+18"/>
        <source>Open a video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[AVF-95] videos (*.avf);;All files (*)</source>
        <translation>[AVF-95]-Videos (*.avf);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FrameBytesController</name>
    <message>
        <location filename="../ui/frame_bytes_controller.cpp" line="+79"/>
        <source>Copied offset %1</source>
        <translation>Offset %1 kopiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied %1 bytes of frame %2</source>
        <translation>%1 Bytes von Frame %2 kopiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save frame %1&apos;s bytes</source>
        <translation>Bytes von Frame %1 speichern</translation>
    </message>
</context>
<context>
    <name>GoTo</name>
    <message>
        <location filename="../ui/go_to.cpp" line="+25"/>
        <source>The file has 1 frame.</source>
        <translation>Die Datei hat 1 Frame.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file has %1 frames.</source>
        <translation>
            <numerusform>Die Datei hat %1 Frame.</numerusform>
            <numerusform>Die Datei hat %1 Frames.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type a frame number, or a file offset in decimal or after 0x.</source>
        <translation>Geben Sie eine Framenummer ein oder einen Datei-Offset, dezimal oder nach 0x.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No frame holds offset %1: the file has %2 bytes.</source>
        <translation>Kein Frame enthält Offset %1: Die Datei hat %2 Bytes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No frame holds offset %1: the first frame starts at %2.</source>
        <translation>Kein Frame enthält Offset %1: Der erste Frame beginnt bei %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No listed frame holds offset %1: it is in frame %2, found past the %3 listed.</source>
        <translation>
            <numerusform>Kein aufgelisteter Frame enthält Offset %1: Er liegt in Frame %2, gefunden nach dem %3 aufgelisteten.</numerusform>
            <numerusform>Kein aufgelisteter Frame enthält Offset %1: Er liegt in Frame %2, gefunden nach den %3 aufgelisteten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToController</name>
    <message>
        <location filename="../ui/go_to_controller.cpp" line="+34"/>
        <source>Go to: byte %1 is %2 bytes into frame %3, past the %4 shown</source>
        <translation>Byte %1: %2 Bytes nach Beginn von Frame %3, hinter den %4 angezeigten</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <location filename="../ui/go_to_dialog.cpp" line="+13"/>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame number or file offset</source>
        <translation>Framenummer oder Datei-Offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frame number</source>
        <translation>&amp;Framenummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;offset (decimal, or hexadecimal after 0x)</source>
        <translation>Datei-&amp;Offset (dezimal oder hexadezimal nach 0x)</translation>
    </message>
</context>
<context>
    <name>LoadController</name>
    <message>
        <location filename="../ui/load_controller.cpp" line="+17"/>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the file is read</source>
        <translation>Wie viel der Datei gelesen ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops reading the file</source>
        <translation>Beendet das Lesen der Datei</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="+66"/>
        <source>Extract Audio</source>
        <translation>Ton speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+73"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>What is wrong with the file, as tessivar-cli check says it</source>
        <translation>Was mit der Datei nicht stimmt, wie tessivar-cli check es sagt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the window has just done</source>
        <translation>Was das Fenster eben getan hat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File header</source>
        <translation>Dateikopf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture width, height and frame count the file announces</source>
        <translation>Bildbreite, Bildhöhe und Frameanzahl, die die Datei angibt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame with its byte offset; selecting one shows its first bytes</source>
        <translation>Jeder Frame mit seinem Byte-Offset; ein ausgewählter zeigt seine ersten Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu</source>
        <translation>Leertaste spielt ab dem ausgewählten Frame ab; Strg+G geht zu einem Frame; Umschalt+F10 öffnet das Menü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame bytes</source>
        <translation>Frame-Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected frame&apos;s first 384 bytes in hexadecimal, 16 a line, and where its marker is</source>
        <translation>Die ersten 384 Bytes des ausgewählten Frames hexadezimal, 16 pro Zeile, und wo seine Markierung liegt</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to…</source>
        <translation>Gehe zu …</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy Offset</source>
        <translation>Offset kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Shown Bytes</source>
        <translation>Angezeigte Bytes kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Frame Bytes…</source>
        <translation>Frame-Bytes speichern …</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>invalid file!</source>
        <translation>ungültige Datei!</translation>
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
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Frame sizes</source>
        <translation>Framegrößen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame&apos;s size in bytes over time, on an axis from 0</source>
        <translation>Die Größe jedes Frames in Bytes über die Zeit, auf einer Achse ab 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveform over the same time, the six seconds of lead-in first</source>
        <translation>Die Wellenform über dieselbe Zeit, zuerst die sechs Sekunden Vorlauf</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1 @ %2 · %3 bytes · %4</source>
        <translation>frame %1 @ %2 · %3 Bytes · %4</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <location filename="../ui/overview_window.cpp" line="+58"/>
        <location line="+69"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The frame sizes and the sound of the loaded file over time</source>
        <translation>Framegrößen und Ton der geladenen Datei über die Zeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame sizes and sound</source>
        <translation>Framegrößen und Ton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Above, each frame&apos;s size in bytes; below, the waveform, the six seconds of lead-in first. Left and Right move the frame cursor; + and - zoom; Home and End go to the ends</source>
        <translation>Oben die Größe jedes Frames in Bytes; unten die Wellenform, zuerst die sechs Sekunden Vorlauf. Links und Rechts bewegen den Frame-Cursor; + und - zoomen; Pos1 und Ende gehen an die Enden</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Overview — %1</source>
        <translation>Übersicht — %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summarising…</source>
        <translation>Wird zusammengefasst …</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the overview</source>
        <translation>Übersicht speichern</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <location filename="../ui/playback_controller.cpp" line="+73"/>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause (Space)</source>
        <translation>Pause (Leertaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauses the sound; Play goes on from there</source>
        <translation>Hält den Ton an; Abspielen macht dort weiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play (Space)</source>
        <translation>Abspielen (Leertaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays the sound from the selected frame on</source>
        <translation>Spielt den Ton ab dem ausgewählten Frame ab</translation>
    </message>
</context>
<context>
    <name>PlotPainting</name>
    <message>
        <location filename="../ui/plot_painting.cpp" line="+63"/>
        <source>frame size (bytes)</source>
        <translation>Framegröße (Bytes)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>lead-in</source>
        <translation>Vorlauf</translation>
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
        <translation>%1 Frame angegeben, %2 gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames announced, %2 found</source>
        <translation>%1 Frames angegeben, %2 gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last frame is not used</source>
        <translation>%1 Frame angegeben, %2 gefunden; der letzte Frame wird nicht verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last %3 are not used</source>
        <translation>%1 Frame angegeben, %2 gefunden; die letzten %3 werden nicht verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last frame is not used</source>
        <translation>%1 Frames angegeben, %2 gefunden; der letzte Frame wird nicht verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last %3 are not used</source>
        <translation>%1 Frames angegeben, %2 gefunden; die letzten %3 werden nicht verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a frame marker at %1 lies in the last 63 bytes, where frames are never searched</source>
        <translation>eine Frame-Markierung bei %1 liegt in den letzten 63 Bytes, wo nie nach Frames gesucht wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 starts before the lead-in ends (byte %2)</source>
        <translation>%1 beginnt vor dem Ende des Vorlaufs (Byte %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too short to hold its 6-second lead-in sound</source>
        <translation>die Datei ist zu kurz für 6 s Vorlauf-Ton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frame %1&apos;s sound would start before the file: frame %2 starts at %3</source>
        <translation>Frame %1: Ton vor Dateianfang (Frame %2 ab %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sound is too long for a WAV file</source>
        <translation>der Ton ist zu lang für eine WAV-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes, fewer than its prefix, marker and sound (%4)</source>
        <translation>der letzte Frame, Frame %1 bei %2, enthält %3 Bytes, weniger als Präfix, Markierung und Ton (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes where the others hold %4: it is cut</source>
        <translation>der letzte Frame, Frame %1 bei %2, enthält %3 Bytes, die anderen %4: Er ist abgeschnitten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound file would replace the video file itself</source>
        <translation>die Tondatei würde die Videodatei selbst ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier file of this run has the same sound file</source>
        <translation>eine frühere Datei dieses Laufs hat dieselbe Tondatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %1 is %2; line %3 of the manifest says %4</source>
        <translation>ihre %1-Summe ist %2; Zeile %3 des Manifests nennt %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not found; line %1 of the manifest lists it</source>
        <translation>nicht gefunden; Zeile %1 des Manifests führt sie auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not listed in the manifest</source>
        <translation>nicht im Manifest aufgeführt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written; the last frame is cut</source>
        <translation>geschrieben; der letzte Frame ist abgeschnitten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>would be written; the last frame is cut</source>
        <translation>würde geschrieben; der letzte Frame ist abgeschnitten</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+53"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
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
        </translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <location filename="../analysis/frame_summary.h" line="+82"/>
        <source>%1 frame listed (%2 announced, %3 found)</source>
        <translation>%1 Frame aufgelistet (%2 angegeben, %3 gefunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames listed (%2 announced, %3 found)</source>
        <translation>%1 Frames aufgelistet (%2 angegeben, %3 gefunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>frame sizes %1 to %2 bytes, median %3</source>
        <translation>Framegrößen %1 bis %2 Bytes, Median %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+3"/>
        <source>%1</source>
        <comment>frames listed, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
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
        <translation>Keine Probleme gefunden.</translation>
    </message>
</context>
</TS>
