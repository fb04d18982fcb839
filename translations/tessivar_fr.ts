<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../ui/announcer.cpp" line="+25"/>
        <source>Written %1</source>
        <translation>%1 écrit</translation>
    </message>
</context>
<context>
    <name>ByteReadout</name>
    <message>
        <location filename="../ui/byte_readout.cpp" line="+39"/>
        <source>%1 = %2, signed %3</source>
        <translation>%1 = %2, signé %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>byte %1 (%2), frame %3 + %4: %5</source>
        <translation>octet %1 (%2), image %3 + %4 : %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1-bit %2 = %3</source>
        <translation>%1 bits %2 = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-bit: runs past the bytes shown</source>
        <translation>%1 bits : dépasse les octets affichés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte %1 (%2), offset %3 in frame %4: %5; little-endian from here: %6, %7</source>
        <translation>octet %1 (%2), position %3 dans l’image %4 : %5 ; petit-boutiste à partir d’ici : %6, %7</translation>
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
        <translation>Utilisation : tessivar [FICHIER]
Regarde à l’intérieur d’un fichier vidéo [AVF-95] : son en-tête, ses images,
les octets de chaque image, et sa piste sonore en fichier WAV à côté.

FICHIER est chargé comme s’il avait été déposé sur la fenêtre. Déposez des
fichiers sur la fenêtre, ou appuyez sur Ctrl+O, pour en ouvrir d’autres ;
Échap ferme la fenêtre.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options propres à Qt (-platform, -style, ...) sont acceptées aussi. Pour les
scripts et des dossiers entiers de fichiers, voir tessivar-cli.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown option: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;tessivar --help&apos;.</source>
        <translation>Essayez « tessivar --help ».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
tessivar-cli does what the window does without one.</source>
        <translation>aucun écran où ouvrir la fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n’est défini.
tessivar-cli fait sans écran ce que fait la fenêtre.</translation>
    </message>
</context>
<context>
    <name>ExtractController</name>
    <message>
        <location filename="../ui/extract_controller.cpp" line="+15"/>
        <source>Extract Audio (%1)</source>
        <translation>Extraire le son (%1)</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <location filename="../ui/file_opener.cpp" line="+18"/>
        <source>Open a video</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[AVF-95] videos (*.avf);;All files (*)</source>
        <translation>Vidéos [AVF-95] (*.avf);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FrameBytesController</name>
    <message>
        <location filename="../ui/frame_bytes_controller.cpp" line="+79"/>
        <source>Copied offset %1</source>
        <translation>Position %1 copiée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied %1 bytes of frame %2</source>
        <translation>%1 octets de l’image %2 copiés</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save frame %1&apos;s bytes</source>
        <translation>Enregistrer les octets de l’image %1</translation>
    </message>
</context>
<context>
    <name>GoTo</name>
    <message>
        <location filename="../ui/go_to.cpp" line="+25"/>
        <source>The file has 1 frame.</source>
        <translation>Le fichier contient 1 image.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file has %1 frames.</source>
        <translation>
            <numerusform>Le fichier contient %1 image.</numerusform>
            <numerusform>Le fichier contient %1 images.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type a frame number, or a file offset in decimal or after 0x.</source>
        <translation>Saisissez un numéro d’image, ou une position dans le fichier en décimal ou après 0x.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No frame holds offset %1: the file has %2 bytes.</source>
        <translation>Aucune image ne contient la position %1 : le fichier fait %2 octets.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No frame holds offset %1: the first frame starts at %2.</source>
        <translation>Aucune image ne contient la position %1 : la première image commence à %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No listed frame holds offset %1: it is in frame %2, found past the %3 listed.</source>
        <translation>
            <numerusform>Aucune image listée ne contient la position %1 : elle est dans l’image %2, trouvée après %3 image listée.</numerusform>
            <numerusform>Aucune image listée ne contient la position %1 : elle est dans l’image %2, trouvée après les %3 listées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToController</name>
    <message>
        <location filename="../ui/go_to_controller.cpp" line="+34"/>
        <source>Go to: byte %1 is %2 bytes into frame %3, past the %4 shown</source>
        <translation>Aller à : l’octet %1 est à %2 octets du début de l’image %3, après les %4 affichés</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <location filename="../ui/go_to_dialog.cpp" line="+13"/>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame number or file offset</source>
        <translation>Numéro d’image ou position dans le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frame number</source>
        <translation>Numéro d’&amp;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;offset (decimal, or hexadecimal after 0x)</source>
        <translation>&amp;Position dans le fichier (décimale, ou hexadécimale après 0x)</translation>
    </message>
</context>
<context>
    <name>LoadController</name>
    <message>
        <location filename="../ui/load_controller.cpp" line="+17"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the file is read</source>
        <translation>La part du fichier déjà lue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops reading the file</source>
        <translation>Arrête le chargement du fichier</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="+66"/>
        <source>Extract Audio</source>
        <translation>Extraire le son</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+73"/>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>What is wrong with the file, as tessivar-cli check says it</source>
        <translation>Ce qui ne va pas dans le fichier, tel que le dit tessivar-cli check</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the window has just done</source>
        <translation>Ce que la fenêtre vient de faire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File header</source>
        <translation>En-tête du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture width, height and frame count the file announces</source>
        <translation>La largeur et la hauteur de l’image et le nombre d’images annoncés par le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame with its byte offset; selecting one shows its first bytes</source>
        <translation>Chaque image avec sa position en octets ; en sélectionner une affiche ses premiers octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu</source>
        <translation>Espace lit à partir de l’image sélectionnée ; Ctrl+G va à une image ; Maj+F10 ouvre le menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame bytes</source>
        <translation>Octets de l’image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected frame&apos;s first 384 bytes in hexadecimal, 16 a line, and where its marker is</source>
        <translation>Les 384 premiers octets de l’image sélectionnée en hexadécimal, 16 par ligne, et l’emplacement de son marqueur</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to…</source>
        <translation>Aller à…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy Offset</source>
        <translation>Copier la position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Shown Bytes</source>
        <translation>Copier les octets affichés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Frame Bytes…</source>
        <translation>Enregistrer les octets de l’image…</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>invalid file!</source>
        <translation>fichier non valide !</translation>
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
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Frame sizes</source>
        <translation>Tailles des images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame&apos;s size in bytes over time, on an axis from 0</source>
        <translation>La taille de chaque image en octets au fil du temps, sur un axe partant de 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveform over the same time, the six seconds of lead-in first</source>
        <translation>La forme d’onde sur la même durée, d’abord les six secondes d’amorce</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1 @ %2 · %3 bytes · %4</source>
        <translation>frame %1 @ %2 · %3 octets · %4</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <location filename="../ui/overview_window.cpp" line="+58"/>
        <location line="+69"/>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The frame sizes and the sound of the loaded file over time</source>
        <translation>Les tailles des images et le son du fichier chargé au fil du temps</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame sizes and sound</source>
        <translation>Tailles des images et son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Above, each frame&apos;s size in bytes; below, the waveform, the six seconds of lead-in first. Left and Right move the frame cursor; + and - zoom; Home and End go to the ends</source>
        <translation>En haut, la taille de chaque image en octets ; en bas, la forme d’onde, d’abord les six secondes d’amorce. Gauche et Droite déplacent le curseur d’image ; + et - zooment ; Début et Fin vont aux extrémités</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Overview — %1</source>
        <translation>Vue d’ensemble — %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summarising…</source>
        <translation>Résumé en cours…</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the overview</source>
        <translation>Enregistrer la vue d’ensemble</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <location filename="../ui/playback_controller.cpp" line="+73"/>
        <source>No sound output</source>
        <translation>Aucune sortie audio</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause (Space)</source>
        <translation>Pause (Espace)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauses the sound; Play goes on from there</source>
        <translation>Met le son en pause ; Lire reprend à partir de là</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play (Space)</source>
        <translation>Lire (Espace)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays the sound from the selected frame on</source>
        <translation>Lit le son à partir de l’image sélectionnée</translation>
    </message>
</context>
<context>
    <name>PlotPainting</name>
    <message>
        <location filename="../ui/plot_painting.cpp" line="+63"/>
        <source>frame size (bytes)</source>
        <translation>taille de l’image (octets)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>lead-in</source>
        <translation>amorce</translation>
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
        <translation>%1, %2 ; la dernière image n’est pas utilisée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last %3 are not used</source>
        <translation>%1, %2 ; les %3 dernières ne sont pas utilisées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last frame is not used</source>
        <translation>%1, %2 ; la dernière image n’est pas utilisée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last %3 are not used</source>
        <translation>%1, %2 ; les %3 dernières ne sont pas utilisées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a frame marker at %1 lies in the last 63 bytes, where frames are never searched</source>
        <translation>un marqueur d’image à %1 se trouve dans les 63 derniers octets, où les images ne sont jamais cherchées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 starts before the lead-in ends (byte %2)</source>
        <translation>%1 commence avant la fin de l’amorce (octet %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too short to hold its 6-second lead-in sound</source>
        <translation>le fichier est trop court pour ses 6 s d’amorce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frame %1&apos;s sound would start before the file: frame %2 starts at %3</source>
        <translation>le son de l’image %1 précéderait le fichier (image %2 à %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sound is too long for a WAV file</source>
        <translation>le son est trop long pour un fichier WAV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes, fewer than its prefix, marker and sound (%4)</source>
        <translation>la dernière image, l’image %1 à %2, contient %3 octets, moins que son préfixe, son marqueur et ses données sonores (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes where the others hold %4: it is cut</source>
        <translation>la dernière image, l’image %1 à %2, contient %3 octets là où les autres en contiennent %4 : elle est tronquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound file would replace the video file itself</source>
        <translation>le fichier son remplacerait le fichier vidéo lui-même</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier file of this run has the same sound file</source>
        <translation>un fichier précédent de cette exécution a le même fichier son</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %1 is %2; line %3 of the manifest says %4</source>
        <translation>son %1 est %2 ; la ligne %3 du manifeste indique %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not found; line %1 of the manifest lists it</source>
        <translation>introuvable ; la ligne %1 du manifeste le mentionne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not listed in the manifest</source>
        <translation>absent du manifeste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not written: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written; the last frame is cut</source>
        <translation>écrit ; la dernière image est tronquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>would be written; the last frame is cut</source>
        <translation>serait écrit ; la dernière image est tronquée</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+53"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1 image annoncée</numerusform>
            <numerusform>%1 images annoncées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1 trouvée</numerusform>
            <numerusform>%1 trouvées</numerusform>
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
        <translation>tailles des images de %1 à %2 octets, médiane %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+3"/>
        <source>%1</source>
        <comment>frames listed, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 image listée</numerusform>
            <numerusform>%1 images listées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 annoncée</numerusform>
            <numerusform>%1 annoncées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1 trouvée</numerusform>
            <numerusform>%1 trouvées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictLabel</name>
    <message>
        <location filename="../ui/verdict_label.cpp" line="+22"/>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
</context>
</TS>
