<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../ui/announcer.cpp" line="+25"/>
        <source>Written %1</source>
        <translation>%1 を書き出しました</translation>
    </message>
</context>
<context>
    <name>ByteReadout</name>
    <message>
        <location filename="../ui/byte_readout.cpp" line="+39"/>
        <source>%1 = %2, signed %3</source>
        <translation>%1=%2 符号付き%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>byte %1 (%2), frame %3 + %4: %5</source>
        <translation>バイト%1 (%2) フレーム%3+%4: %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1-bit %2 = %3</source>
        <translation>%1 ビット %2 = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-bit: runs past the bytes shown</source>
        <translation>%1 ビット: 表示中のバイトを越えます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte %1 (%2), offset %3 in frame %4: %5; little-endian from here: %6, %7</source>
        <translation>バイト %1 (%2)、フレーム %4 内のオフセット %3: %5。ここからのリトルエンディアン値: %6、%7</translation>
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
        <translation>使い方: tessivar [ファイル]
[AVF-95] 動画ファイルの中身を表示します: ヘッダー、フレーム、各フレームの
バイト、そして横に WAV ファイルとして書き出す音声トラック。

ファイルはウィンドウにドロップされたかのように読み込まれます。ほかのファイルを
開くにはウィンドウにドロップするか Ctrl+O を押します。Esc で閉じます。

  -h, --help     このヘルプを表示して終了します
      --version  バージョンを表示して終了します

Qt 自身のオプション (-platform、-style など) も使えます。スクリプトやフォルダー
全体のファイルには tessivar-cli を使ってください。
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;tessivar --help&apos;.</source>
        <translation>「tessivar --help」を参照してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
tessivar-cli does what the window does without one.</source>
        <translation>ウィンドウを開くディスプレイがありません: DISPLAY も WAYLAND_DISPLAY も設定されていません。
tessivar-cli なら、ディスプレイなしでウィンドウと同じことができます。</translation>
    </message>
</context>
<context>
    <name>ExtractController</name>
    <message>
        <location filename="../ui/extract_controller.cpp" line="+15"/>
        <source>Extract Audio (%1)</source>
        <translation>音声を抽出 (%1)</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <location filename="../ui/file_opener.cpp" line="+18"/>
        <source>Open a video</source>
        <translation>動画を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[AVF-95] videos (*.avf);;All files (*)</source>
        <translation>[AVF-95] 動画 (*.avf);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FrameBytesController</name>
    <message>
        <location filename="../ui/frame_bytes_controller.cpp" line="+79"/>
        <source>Copied offset %1</source>
        <translation>オフセット %1 をコピーしました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied %1 bytes of frame %2</source>
        <translation>フレーム %2 の %1 バイトをコピーしました</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save frame %1&apos;s bytes</source>
        <translation>フレーム %1 のバイトを保存</translation>
    </message>
</context>
<context>
    <name>GoTo</name>
    <message>
        <location filename="../ui/go_to.cpp" line="+25"/>
        <source>The file has 1 frame.</source>
        <translation>このファイルのフレームは 1 個です。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file has %1 frames.</source>
        <translation>
            <numerusform>このファイルのフレームは %1 個です。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type a frame number, or a file offset in decimal or after 0x.</source>
        <translation>フレーム番号、またはファイルオフセットを 10 進数か 0x に続く 16 進数で入力してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No frame holds offset %1: the file has %2 bytes.</source>
        <translation>オフセット %1 を含むフレームはありません: ファイルは %2 バイトです。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No frame holds offset %1: the first frame starts at %2.</source>
        <translation>オフセット %1 を含むフレームはありません: 最初のフレームは %2 から始まります。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No listed frame holds offset %1: it is in frame %2, found past the %3 listed.</source>
        <translation>
            <numerusform>オフセット %1 を含むフレームは一覧にありません: 一覧の %3 個より後に見つかったフレーム %2 の中です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoToController</name>
    <message>
        <location filename="../ui/go_to_controller.cpp" line="+34"/>
        <source>Go to: byte %1 is %2 bytes into frame %3, past the %4 shown</source>
        <translation>バイト %1 = フレーム %3 + %2 (表示の %4 バイト外)</translation>
    </message>
</context>
<context>
    <name>GoToDialog</name>
    <message>
        <location filename="../ui/go_to_dialog.cpp" line="+13"/>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame number or file offset</source>
        <translation>フレーム番号またはファイルオフセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Frame number</source>
        <translation>フレーム番号(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;offset (decimal, or hexadecimal after 0x)</source>
        <translation>ファイルオフセット(&amp;O) (10 進数、または 0x に続く 16 進数)</translation>
    </message>
</context>
<context>
    <name>LoadController</name>
    <message>
        <location filename="../ui/load_controller.cpp" line="+17"/>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the file is read</source>
        <translation>ファイルを読み込んだ割合</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops reading the file</source>
        <translation>ファイルの読み込みを中止します</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="+66"/>
        <source>Extract Audio</source>
        <translation>音声を抽出</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+73"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>What is wrong with the file, as tessivar-cli check says it</source>
        <translation>tessivar-cli check が示す、ファイルの問題点</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What the window has just done</source>
        <translation>ウィンドウが直前に行ったこと</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File header</source>
        <translation>ファイルヘッダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture width, height and frame count the file announces</source>
        <translation>ファイルが示す画像の幅、高さ、フレーム数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame with its byte offset; selecting one shows its first bytes</source>
        <translation>各フレームとそのバイトオフセット。選択すると先頭のバイトを表示します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu</source>
        <translation>Space で選択中のフレームから再生、Ctrl+G でフレームへ移動、Shift+F10 でメニューを開きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame bytes</source>
        <translation>フレームのバイト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected frame&apos;s first 384 bytes in hexadecimal, 16 a line, and where its marker is</source>
        <translation>選択中のフレームの先頭 384 バイトの 16 進表示 (1 行 16 バイト) とマーカーの位置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go to…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy Offset</source>
        <translation>オフセットをコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Shown Bytes</source>
        <translation>表示中のバイトをコピー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Frame Bytes…</source>
        <translation>フレームのバイトを保存…</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>invalid file!</source>
        <translation>無効なファイルです!</translation>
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
        <translation>ファイルが読み込まれていません</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Frame sizes</source>
        <translation>フレームサイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each frame&apos;s size in bytes over time, on an axis from 0</source>
        <translation>各フレームのサイズ (バイト) の時間推移。軸は 0 から</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveform over the same time, the six seconds of lead-in first</source>
        <translation>同じ時間の波形。最初は 6 秒のリードイン</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1 @ %2 · %3 bytes · %4</source>
        <translation>frame %1 @ %2 · %3 バイト · %4</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <location filename="../ui/overview_window.cpp" line="+58"/>
        <location line="+69"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The frame sizes and the sound of the loaded file over time</source>
        <translation>読み込んだファイルのフレームサイズと音声の時間推移</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame sizes and sound</source>
        <translation>フレームサイズと音声</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Above, each frame&apos;s size in bytes; below, the waveform, the six seconds of lead-in first. Left and Right move the frame cursor; + and - zoom; Home and End go to the ends</source>
        <translation>上は各フレームのサイズ (バイト)、下は波形で、最初は 6 秒のリードインです。左右キーでフレームカーソルを移動、+ と - でズーム、Home と End で端へ移動します</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Overview — %1</source>
        <translation>概要 — %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>No file loaded</source>
        <translation>ファイルが読み込まれていません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summarising…</source>
        <translation>要約中…</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the overview</source>
        <translation>概要を保存</translation>
    </message>
</context>
<context>
    <name>PlaybackController</name>
    <message>
        <location filename="../ui/playback_controller.cpp" line="+73"/>
        <source>No sound output</source>
        <translation>音声出力がありません</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pause (Space)</source>
        <translation>一時停止 (Space)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pauses the sound; Play goes on from there</source>
        <translation>音声を一時停止します。再生でそこから続けます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play (Space)</source>
        <translation>再生 (Space)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays the sound from the selected frame on</source>
        <translation>選択中のフレームから音声を再生します</translation>
    </message>
</context>
<context>
    <name>PlotPainting</name>
    <message>
        <location filename="../ui/plot_painting.cpp" line="+63"/>
        <source>frame size (bytes)</source>
        <translation>フレームサイズ (バイト)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>lead-in</source>
        <translation>リードイン</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <location filename="../analysis/problem_words.h" line="+20"/>
        <source>%1 frame announced, %2 found</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames announced, %2 found</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last frame is not used</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2。最後のフレームは使われません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frame announced, %2 found; the last %3 are not used</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2。最後の %3 個は使われません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last frame is not used</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2。最後のフレームは使われません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 frames announced, %2 found; the last %3 are not used</source>
        <translation>フレーム数はヘッダーでは %1、検出は %2。最後の %3 個は使われません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a frame marker at %1 lies in the last 63 bytes, where frames are never searched</source>
        <translation>%1 のフレームマーカーは、フレームを探さない最後の 63 バイトの中にあります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 starts before the lead-in ends (byte %2)</source>
        <translation>%1 はリードイン中 (%2 まで) に開始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too short to hold its 6-second lead-in sound</source>
        <translation>6 秒のリードインに足りません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frame %1&apos;s sound would start before the file: frame %2 starts at %3</source>
        <translation>%1 の音声が開始前 (%2 は %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sound is too long for a WAV file</source>
        <translation>音声が WAV ファイルには長すぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes, fewer than its prefix, marker and sound (%4)</source>
        <translation>最終フレーム %1 (%2) は %3 バイトで不足 (%4 必要)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the last frame, frame %1 at %2, holds %3 bytes where the others hold %4: it is cut</source>
        <translation>最後のフレーム (%2 のフレーム %1) は %3 バイトで、ほかは %4 バイトです: 途中で切れています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound file would replace the video file itself</source>
        <translation>音声ファイルが動画ファイルそのものを置き換えてしまいます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier file of this run has the same sound file</source>
        <translation>この実行の前のファイルが同じ音声ファイルを使います</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its %1 is %2; line %3 of the manifest says %4</source>
        <translation>%1 は %2 ですが、マニフェストの %3 行目は %4 です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not found; line %1 of the manifest lists it</source>
        <translation>見つかりません。マニフェストの %1 行目に載っています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not listed in the manifest</source>
        <translation>マニフェストに載っていません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not written: %1</source>
        <translation>未出力: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written; the last frame is cut</source>
        <translation>書き出しました。最後のフレームは途中で切れています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>would be written; the last frame is cut</source>
        <translation>書き出されます。最後のフレームは途中で切れています</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+53"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;5 frames announced, 2 found&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <location filename="../analysis/frame_summary.h" line="+82"/>
        <source>%1 frame listed (%2 announced, %3 found)</source>
        <translation>一覧のフレーム %1 個 (ヘッダーでは %2、検出 %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames listed (%2 announced, %3 found)</source>
        <translation>一覧のフレーム %1 個 (ヘッダーでは %2、検出 %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>frame sizes %1 to %2 bytes, median %3</source>
        <translation>フレームサイズ %1～%2 バイト、中央値 %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/shown_problem.cpp" line="+3"/>
        <source>%1</source>
        <comment>frames listed, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames announced, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1</source>
        <comment>frames found, as in &quot;3 frames listed (3 announced, 3 found)&quot;</comment>
        <translation>
            <numerusform>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictLabel</name>
    <message>
        <location filename="../ui/verdict_label.cpp" line="+22"/>
        <source>No problems found.</source>
        <translation>問題は見つかりませんでした。</translation>
    </message>
</context>
</TS>
