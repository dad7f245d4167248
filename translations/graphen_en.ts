<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Analyse</name>
    <message>
        <source>Ja, es gibt einen Eulerkreis!</source>
        <translation>Yes, there is an Euler circuit!</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerkreis!</source>
        <translation>No, there is no Euler circuit!</translation>
    </message>
    <message>
        <source>Kante des Eulerkreises</source>
        <translation>Edge of the Euler circuit</translation>
    </message>
    <message>
        <source>Eulerkreis: %1</source>
        <translation>Euler circuit: %1</translation>
    </message>
    <message>
        <source>Schritt des Eulerkreises</source>
        <translation>Step of the Euler circuit</translation>
    </message>
    <message>
        <source>Tiefensuche ab %1</source>
        <translation>Depth-first search from %1</translation>
    </message>
    <message>
        <source>Breitensuche ab %1</source>
        <translation>Breadth-first search from %1</translation>
    </message>
    <message>
        <source>Baumkante</source>
        <translation>Tree edge</translation>
    </message>
    <message>
        <source>Es gibt keinen Hamiltonkreis</source>
        <translation>There is no Hamiltonian circuit</translation>
    </message>
    <message>
        <source>Hamiltonkreis: %1</source>
        <translation>Hamiltonian circuit: %1</translation>
    </message>
    <message>
        <source>Schritt des Hamiltonkreises</source>
        <translation>Step of the Hamiltonian circuit</translation>
    </message>
</context>
<context>
    <name>Anzeige</name>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Die Listen enthalten Änderungen, die noch in keiner Datei stehen. Ohne Speichern gehen sie verloren.</source>
        <translation>The lists contain changes that are not in any file yet. Without saving they will be lost.</translation>
    </message>
    <message>
        <source>Die Listen enthalten Änderungen, die noch nicht in »%1« stehen. Ohne Speichern gehen sie verloren.</source>
        <translation>The lists contain changes that are not in “%1” yet. Without saving they will be lost.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Graphentheorie für den Unterricht.</source>
        <translation>Graph theory for the classroom.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Schreibt das Bild des Graphen aus GRAPHDATEI in BILD (.png, .svg, .pdf oder .tex), ohne Fenster.</source>
        <translation>Writes the picture of the graph in GRAPHFILE to PICTURE (.png, .svg, .pdf or .tex), without a window.</translation>
    </message>
    <message>
        <source>BILD</source>
        <translation>PICTURE</translation>
    </message>
    <message>
        <source>Zeichnet mit --export das Ergebnis ein: %1.</source>
        <translation>With --export, draws in the result of: %1.</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>Gibt die Schritte der Analyse für GRAPHDATEI und ihr Ergebnis aus, ohne Fenster: %1.</source>
        <translation>Prints the steps of the analysis of GRAPHFILE and its result, without a window: %1.</translation>
    </message>
    <message>
        <source>GRAPHDATEI</source>
        <translation>GRAPHFILE</translation>
    </message>
    <message>
        <source>Die Graphdatei, die geöffnet wird.</source>
        <translation>The graph file to open.</translation>
    </message>
    <message>
        <source>[GRAPHDATEI]</source>
        <translation>[GRAPHFILE]</translation>
    </message>
    <message>
        <source>Nur eine Graphdatei auf einmal; angegeben sind %1: %2.</source>
        <translation>Only one graph file at a time; %1 are given: %2.</translation>
    </message>
    <message>
        <source>--export und --steps gehen nicht zusammen.</source>
        <translation>--export and --steps cannot be combined.</translation>
    </message>
    <message>
        <source>--show gilt nur zusammen mit --export.</source>
        <translation>--show only works together with --export.</translation>
    </message>
    <message>
        <source>Es fehlt die GRAPHDATEI.</source>
        <translation>GRAPHFILE is missing.</translation>
    </message>
    <message>
        <source>Unbekannte Analyse »%1«; bekannt sind: %2.</source>
        <translation>Unknown analysis “%1”; the known ones are: %2.</translation>
    </message>
</context>
<context>
    <name>Bild</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>aktueller Schritt</source>
        <translation>current step</translation>
    </message>
    <message>
        <source>übrige Kante</source>
        <translation>other edge</translation>
    </message>
    <message>
        <source>aktueller Knoten</source>
        <translation>current node</translation>
    </message>
    <message>
        <source>besucht</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>ungerader Grad</source>
        <translation>odd degree</translation>
    </message>
    <message>
        <source>Kantenende ohne Knoten</source>
        <translation>edge end without a node</translation>
    </message>
</context>
<context>
    <name>Bildexport</name>
    <message>
        <source>Das Bild ließ sich nicht erzeugen</source>
        <translation>The picture could not be created</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>»%1« hat keine Endung, die ein Bild bestimmt; möglich sind .png, .svg, .pdf und .tex</source>
        <translation>“%1” has no suffix that names a picture format; possible are .png, .svg, .pdf and .tex</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Die Datei nennt %1 Knoten; ein Graph hat höchstens %2 Knoten</source>
        <translation>The file names %1 nodes; a graph has at most %2 nodes</translation>
    </message>
    <message>
        <source>Die Datei nennt %1 Kanten; ein Graph hat höchstens %2 Kanten</source>
        <translation>The file names %1 edges; a graph has at most %2 edges</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1, in der Knoten %2 von %3 stehen müsste</source>
        <translation>The file ends before line %1, which should hold node %2 of %3</translation>
    </message>
    <message>
        <source>Die Datei endet vor Zeile %1, in der Kante %2 von %3 stehen müsste</source>
        <translation>The file ends before line %1, which should hold edge %2 of %3</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei ist leer; dort muss Knoten %2 von %3 stehen</source>
        <translation>Line %1 of the file is empty; it must hold node %2 of %3</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei ist leer; dort muss Kante %2 von %3 stehen</source>
        <translation>Line %1 of the file is empty; it must hold edge %2 of %3</translation>
    </message>
    <message>
        <source>Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »%1«.</source>
        <translation>The first line must give the number of nodes; found: “%1”.</translation>
    </message>
    <message>
        <source>Zeile %1 muss die Anzahl der Knoten nennen; gefunden: »%2«.</source>
        <translation>Line %1 must give the number of nodes; found: “%2”.</translation>
    </message>
    <message>
        <source>Zeile %1 muss nach der Trennzeile die Anzahl der Kanten nennen; gefunden: »%2«.</source>
        <translation>After the separator line, line %1 must give the number of edges; found: “%2”.</translation>
    </message>
    <message>
        <source>Die Anzahl steht in Zeile %1 der Datei.</source>
        <translation>The number is in line %1 of the file.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Knoten, danach folgt aber keine Zeile mehr.</source>
        <translation>Line %1 gives %2 nodes, but no line follows.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Kanten, danach folgt aber keine Zeile mehr.</source>
        <translation>Line %1 gives %2 edges, but no line follows.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Knoten, danach folgt aber nur eine Zeile.</source>
        <translation>Line %1 gives %2 nodes, but only one line follows.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Kanten, danach folgt aber nur eine Zeile.</source>
        <translation>Line %1 gives %2 edges, but only one line follows.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Knoten, danach folgen aber nur %3 Zeilen.</source>
        <translation>Line %1 gives %2 nodes, but only %3 lines follow.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Kanten, danach folgen aber nur %3 Zeilen.</source>
        <translation>Line %1 gives %2 edges, but only %3 lines follow.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Knoten; danach steht jeder auf einer eigenen Zeile, die nicht leer ist.</source>
        <translation>Line %1 gives %2 nodes; each of them must follow on a line of its own that is not empty.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt %2 Kanten; danach steht jede auf einer eigenen Zeile, die nicht leer ist.</source>
        <translation>Line %1 gives %2 edges; each of them must follow on a line of its own that is not empty.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet bei »%1« einen Ein-/Ausgabefehler (%2): die Datei oder der Datenträger ist beschädigt oder nicht erreichbar.</source>
        <translation>The storage device reports an input/output error for “%1” (%2): the file or the device is damaged or cannot be reached.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger von »%1« ist kein Platz mehr frei (%2).</source>
        <translation>There is no space left on the device of “%1” (%2).</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der Ihnen auf dem Datenträger von »%1« zusteht, ist aufgebraucht (%2).</source>
        <translation>Your disk quota on the device of “%1” is used up (%2).</translation>
    </message>
    <message>
        <source>»%1« würde größer, als das System einer Datei erlaubt (%2).</source>
        <translation>“%1” would grow larger than the system allows for a file (%2).</translation>
    </message>
    <message>
        <source>»%1« liegt auf einem Datenträger, der nur gelesen werden kann (%2).</source>
        <translation>“%1” is on a read-only device (%2).</translation>
    </message>
    <message>
        <source>Der Name »%1« ist für das System zu lang (%2).</source>
        <translation>The name “%1” is too long for the system (%2).</translation>
    </message>
    <message>
        <source>»%1« führt über mehr als 40 symbolische Verweise hintereinander oder im Kreis (%2).</source>
        <translation>“%1” leads through more than 40 symbolic links in a row or in a loop (%2).</translation>
    </message>
    <message>
        <source>»%1« hat kein Gegenüber (%2): eine benannte Pipe, aus der gerade kein Programm liest, oder ein Gerät, das fehlt.</source>
        <translation>“%1” has no other end (%2): a named pipe that no program is reading right now, or a missing device.</translation>
    </message>
    <message>
        <source>»%1« nimmt gerade keine Daten an (%2); versuchen Sie es später noch einmal.</source>
        <translation>“%1” does not accept data right now (%2); please try again later.</translation>
    </message>
    <message>
        <source>Das Programm, das aus »%1« gelesen hat, hat die Pipe geschlossen (%2).</source>
        <translation>The program that was reading from “%1” has closed the pipe (%2).</translation>
    </message>
    <message>
        <source>»%1« ist gerade belegt (%2).</source>
        <translation>“%1” is busy right now (%2).</translation>
    </message>
    <message>
        <source>Das Betriebssystem meldet bei »%1« den Fehler %3 (%2).</source>
        <translation>The operating system reports error %3 for “%1” (%2).</translation>
    </message>
    <message>
        <source>Im Ordner »%1« gibt es keine Datei »%2«.</source>
        <translation>There is no file “%2” in the folder “%1”.</translation>
    </message>
    <message>
        <source>Den Ordner »%1« gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades »%1« ist eine Datei, wo ein Ordner stehen müsste.</source>
        <translation>Part of the path “%1” is a file where a folder should be.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien zugleich geöffnet (%2); schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>Too many files are open at once (%2); close other programs and try again.</translation>
    </message>
    <message>
        <source>Sie dürfen »%1« nicht lesen: Ihnen fehlt das Recht für die Datei oder für einen Ordner auf dem Weg dorthin.</source>
        <translation>You may not read “%1”: you lack the permission for the file or for a folder on the way to it.</translation>
    </message>
    <message>
        <source>Sie dürfen »%1« nicht schreiben: Ihnen fehlt das Recht für die Datei oder für einen Ordner auf dem Weg dorthin.</source>
        <translation>You may not write “%1”: you lack the permission for the file or for a folder on the way to it.</translation>
    </message>
    <message>
        <source>Das System verbietet diesen Zugriff auf »%1« (%2), etwa weil die Datei unveränderlich ist.</source>
        <translation>The system forbids this access to “%1” (%2), for example because the file is immutable.</translation>
    </message>
    <message>
        <source>»%1« ist ein Ordner, keine Datei.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>»%1« ist keine gewöhnliche Datei</source>
        <translation>“%1” is not a regular file</translation>
    </message>
    <message>
        <source>»%1« ist ein Gerät und keine Datei</source>
        <translation>“%1” is a device and not a file</translation>
    </message>
    <message>
        <source>»%1« ist eine benannte Pipe und keine Datei</source>
        <translation>“%1” is a named pipe and not a file</translation>
    </message>
    <message>
        <source>»%1« ist ein Socket und keine Datei</source>
        <translation>“%1” is a socket and not a file</translation>
    </message>
    <message>
        <source>Geöffnet werden nur gewöhnliche Dateien: aus einem Gerät oder einer Pipe könnte das Lesen blockieren oder nie enden.</source>
        <translation>Only regular files are opened: reading from a device or a pipe could block or never end.</translation>
    </message>
    <message>
        <source>»%1« ist ein Blockgerät, etwa eine Festplatte; dorthin schreibt das Programm keine Graphdatei.</source>
        <translation>“%1” is a block device, such as a hard disk; the program does not write a graph file there.</translation>
    </message>
    <message>
        <source>»%1« ist ein Socket; dorthin lässt sich keine Graphdatei schreiben.</source>
        <translation>“%1” is a socket; a graph file cannot be written there.</translation>
    </message>
    <message>
        <source>»%1« ist keine gewöhnliche Datei, kein Gerät und keine Pipe; dorthin lässt sich keine Graphdatei schreiben.</source>
        <translation>“%1” is neither a regular file nor a device nor a pipe; a graph file cannot be written there.</translation>
    </message>
    <message>
        <source>Im Ordner »%1« dürfen Sie keine neuen Dateien anlegen.</source>
        <translation>You may not create new files in the folder “%1”.</translation>
    </message>
    <message>
        <source>»%1« führt zu einer Datei, die unter keinem Namen mehr zu erreichen ist; speichern Sie unter einem anderen Namen.</source>
        <translation>“%1” leads to a file that can no longer be reached under any name; save under another name.</translation>
    </message>
    <message>
        <source>»%1« ist schreibgeschützt; Sie dürfen die Datei lesen, aber nicht ändern.</source>
        <translation>“%1” is write-protected; you may read the file but not change it.</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
    <message>
        <source>Zeile %1 der Liste der Knoten enthält das Zeichen „%2“ (%3); Knoten können nur Zeichen aus Latin-1 (U+0000 bis U+00FF) als Namen haben</source>
        <translation>Line %1 of the list of nodes contains the character “%2” (%3); nodes can only be named with Latin-1 characters (U+0000 to U+00FF)</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten enthält das Zeichen „%2“ (%3); Knoten können nur Zeichen aus Latin-1 (U+0000 bis U+00FF) als Namen haben</source>
        <translation>Line %1 of the list of edges contains the character “%2” (%3); nodes can only be named with Latin-1 characters (U+0000 to U+00FF)</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten enthält das Steuerzeichen %2; es beendet eine Graphdatei und kann darum kein Knotenname sein</source>
        <translation>Line %1 of the list of nodes contains the control character %2; it ends a graph file and so cannot be a node name</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten enthält das Steuerzeichen %2; es beendet eine Graphdatei und kann darum kein Knotenname sein</source>
        <translation>Line %1 of the list of edges contains the control character %2; it ends a graph file and so cannot be a node name</translation>
    </message>
    <message>
        <source>Die Liste der Knoten hat %1 Einträge; ein Graph hat höchstens %2 Knoten</source>
        <translation>The list of nodes has %1 entries; a graph has at most %2 nodes</translation>
    </message>
    <message>
        <source>Die Liste der Kanten hat %1 Einträge; ein Graph hat höchstens %2 Kanten</source>
        <translation>The list of edges has %1 entries; a graph has at most %2 edges</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten: »%2« beginnt mit einem Leerzeichen; der Knoten heißt wie ein freier Platz</source>
        <translation>Line %1 of the list of nodes: “%2” begins with a blank; the node has the name of an empty slot</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten: »%2« hat mehr als ein Zeichen; nur %3 zählt</source>
        <translation>Line %1 of the list of nodes: “%2” has more than one character; only %3 counts</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten: %2 steht schon in Zeile %3; beide Plätze berühren dieselben Kanten</source>
        <translation>Line %1 of the list of nodes: %2 is already in line %3; both slots touch the same edges</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« hat nur ein Zeichen; das zweite Ende ist das Zeichen 0</source>
        <translation>Line %1 of the list of edges: “%2” has only one character; the second end is the character 0</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« besteht aus zwei Leerzeichen, einer Schlinge an einem Leerzeichen</source>
        <translation>Line %1 of the list of edges: “%2” consists of two blanks, a loop at a blank</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« beginnt mit einem Leerzeichen</source>
        <translation>Line %1 of the list of edges: “%2” begins with a blank</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« hat ein Leerzeichen als zweites Zeichen</source>
        <translation>Line %1 of the list of edges: “%2” has a blank as its second character</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« hat mehr als zwei Zeichen; nur %3 zählt</source>
        <translation>Line %1 of the list of edges: “%2” has more than two characters; only %3 counts</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: weder %3 noch %4 steht in der Liste der Knoten</source>
        <translation>Line %1 of the list of edges: “%2”: neither %3 nor %4 is in the list of nodes</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: %3 steht nicht in der Liste der Knoten</source>
        <translation>Line %1 of the list of edges: “%2”: %3 is not in the list of nodes</translation>
    </message>
</context>
<context>
    <name>TDateiDialog</name>
    <message>
        <source>Textdateien</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>(Alle Dateien)</source>
        <translation>(All files)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Öffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Zuletzt &amp;geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>S&amp;peichern...</source>
        <translation>Sa&amp;ve...</translation>
    </message>
    <message>
        <source>Bild e&amp;xportieren...</source>
        <translation>E&amp;xport Picture...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Eulerkreis</source>
        <translation>&amp;Euler Circuit</translation>
    </message>
    <message>
        <source>Prüfe &amp;Existenz</source>
        <translation>Check &amp;Existence</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>&amp;Finde Eulerkreis</source>
        <translation>&amp;Find Euler Circuit</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Finde Euler&amp;weg</source>
        <translation>Find Euler &amp;Path</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Dar&amp;stellung als...</source>
        <translation>&amp;Display as...</translation>
    </message>
    <message>
        <source>Adjazenz&amp;matrix</source>
        <translation>Adjacency &amp;Matrix</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Adjazenz&amp;liste</source>
        <translation>Adjacency &amp;List</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>&amp;Traversierung</source>
        <translation>&amp;Traversal</translation>
    </message>
    <message>
        <source>&amp;Tiefensuche</source>
        <translation>&amp;Depth-First Search</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>&amp;Breitensuche</source>
        <translation>&amp;Breadth-First Search</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>&amp;Rundreiseproblem</source>
        <translation>&amp;Round Trip</translation>
    </message>
    <message>
        <source>&amp;Hamilton</source>
        <translation>&amp;Hamilton</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>&amp;Beispiele</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung</source>
        <translation>&amp;Quick Guide</translation>
    </message>
    <message>
        <source>Über &amp;Graphen</source>
        <translation>&amp;About Graphen</translation>
    </message>
    <message>
        <source>Liste der Knoten</source>
        <translation>List of nodes</translation>
    </message>
    <message>
        <source>Ein Knoten je Zeile; es zählt das erste Zeichen.</source>
        <translation>One node per line; the first character counts.</translation>
    </message>
    <message>
        <source>Liste der Kanten</source>
        <translation>List of edges</translation>
    </message>
    <message>
        <source>Eine Kante je Zeile aus den Zeichen ihrer beiden Knoten, etwa AB.</source>
        <translation>One edge per line, made of the characters of its two nodes, for example AB.</translation>
    </message>
    <message>
        <source>Adjazenzmatrix</source>
        <translation>Adjacency matrix</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Graphen</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <source>%1[*] – Graphen</source>
        <translation>%1[*] – Graphen</translation>
    </message>
    <message>
        <source>Liste der Knoten:</source>
        <translation>List of nodes:</translation>
    </message>
    <message>
        <source>Liste der Kanten:</source>
        <translation>List of edges:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>TikZ für LaTeX (*.tex)</source>
        <translation>TikZ for LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Listen und Gitter neben dem Bild</source>
        <translation>Lists and grid beside the picture</translation>
    </message>
    <message>
        <source>Listen über dem Gitter</source>
        <translation>Lists above the grid</translation>
    </message>
    <message>
        <source>Listen der Knoten und Kanten</source>
        <translation>Lists of nodes and edges</translation>
    </message>
    <message>
        <source>Gitter der Adjazenzmatrix</source>
        <translation>Grid of the adjacency matrix</translation>
    </message>
    <message>
        <source>Diese Matrix gehört zu einem früheren Stand der Listen; „Adjazenzmatrix“ berechnet sie neu.</source>
        <translation>This matrix belongs to an earlier state of the lists; “Adjacency Matrix” computes it again.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>TGraphbild</name>
    <message>
        <source>Bild des Graphen</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>Hinweise zur Eingabe</source>
        <translation>Notes on the input</translation>
    </message>
</context>
<context>
    <name>THilfe</name>
    <message>
        <source>Liest eine Graphdatei in die beiden Listen. Sie ändern sich erst, wenn die ganze Datei gelesen ist.</source>
        <translation>Reads a graph file into the two lists. They change only once the whole file has been read.</translation>
    </message>
    <message>
        <source>Öffnet eine der zuletzt geöffneten Dateien.</source>
        <translation>Opens one of the files opened recently.</translation>
    </message>
    <message>
        <source>Speichert in die geöffnete Datei; ist keine geöffnet, fragt es nach dem Namen.</source>
        <translation>Saves to the open file; if none is open, it asks for a name.</translation>
    </message>
    <message>
        <source>Speichert unter einem neuen Namen.</source>
        <translation>Saves under a new name.</translation>
    </message>
    <message>
        <source>Fragt nach dem Namen und schreibt den Graphen der Listen in diese Datei. Misslingt das, bleibt eine vorhandene Datei unverändert.</source>
        <translation>Asks for a name and writes the graph of the lists to that file. If this fails, an existing file stays as it was.</translation>
    </message>
    <message>
        <source>Speichert die Zeichnung als PNG, SVG, PDF oder TikZ, etwa für ein Arbeitsblatt.</source>
        <translation>Saves the drawing as PNG, SVG, PDF or TikZ, for a worksheet, say.</translation>
    </message>
    <message>
        <source>Druckt die Zeichnung.</source>
        <translation>Prints the drawing.</translation>
    </message>
    <message>
        <source>Schließt das Programm.</source>
        <translation>Closes the program.</translation>
    </message>
    <message>
        <source>Sagt, ob es einen Eulerkreis gibt.</source>
        <translation>Tells whether there is an Euler circuit.</translation>
    </message>
    <message>
        <source>Zeigt einen Eulerkreis als Folge seiner Kanten, etwa AC-CB-BA-.</source>
        <translation>Shows an Euler circuit as the sequence of its edges, such as AC-CB-BA-.</translation>
    </message>
    <message>
        <source>Zeigt einen Eulerweg: Er benutzt jede Kante genau einmal, muss aber nicht enden, wo er beginnt – wie beim Haus vom Nikolaus.</source>
        <translation>Shows an Euler path: it uses every edge exactly once but need not end where it starts – as in the “house of Santa Claus” puzzle.</translation>
    </message>
    <message>
        <source>Schreibt die Adjazenzmatrix in das Gitter: eine 1, wo zwei Knoten durch eine Kante verbunden sind, sonst eine 0.</source>
        <translation>Writes the adjacency matrix into the grid: a 1 where two nodes are joined by an edge, otherwise a 0.</translation>
    </message>
    <message>
        <source>Nennt zu jedem Knoten seine Nachbarn, etwa A: B, C.</source>
        <translation>Lists the neighbours of every node, such as A: B, C.</translation>
    </message>
    <message>
        <source>Nennt die Baumkanten einer Tiefensuche, die beim ersten Knoten beginnt, in der Reihenfolge, in der sie gefunden werden.</source>
        <translation>Lists the tree edges of a depth-first search that starts at the first node, in the order in which they are found.</translation>
    </message>
    <message>
        <source>Nennt ebenso die Baumkanten einer Breitensuche.</source>
        <translation>Lists the tree edges of a breadth-first search in the same way.</translation>
    </message>
    <message>
        <source>Sucht einen Hamiltonkreis ab dem ersten Knoten: einen Rundweg, der jeden Knoten genau einmal besucht.</source>
        <translation>Searches for a Hamiltonian circuit from the first node: a round trip that visits every node exactly once.</translation>
    </message>
    <message>
        <source>Zeigt diese Seite.</source>
        <translation>Shows this page.</translation>
    </message>
    <message>
        <source>Nennt Version, Lizenz und Qt-Version.</source>
        <translation>Names the version, the licence and the Qt version.</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Einen Graphen eingeben</source>
        <translation>Entering a graph</translation>
    </message>
    <message>
        <source>Links stehen zwei Listen. In die &lt;b&gt;Liste der Knoten&lt;/b&gt; kommt je Zeile ein Knoten, benannt mit einem Zeichen: A, B, C … (auch Ziffern und Umlaute; a und A sind verschiedene Knoten). In die &lt;b&gt;Liste der Kanten&lt;/b&gt; kommt je Zeile eine Kante als ihre beiden Enden: AB verbindet A mit B, AA ist eine Schlinge, zweimal BC sind zwei Kanten zwischen B und C.</source>
        <translation>On the left are two lists. The &lt;b&gt;list of nodes&lt;/b&gt; takes one node per line, named by one character: A, B, C … (digits and accented letters too; a and A are different nodes). The &lt;b&gt;list of edges&lt;/b&gt; takes one edge per line as its two ends: AB joins A to B, AA is a loop, BC twice is two edges between B and C.</translation>
    </message>
    <message>
        <source>Ein Graph hat höchstens 10 Knoten und 100 Kanten. Leere Zeilen zählen nicht, und von jeder Zeile zählen nur die ersten Zeichen. Jeder Befehl liest den Graphen frisch aus den Listen: Was Sie dort ändern, sieht der nächste Befehl.</source>
        <translation>A graph has at most 10 nodes and 100 edges. Empty lines do not count, and of each line only the first characters count. Every command reads the graph afresh from the lists: whatever you change there, the next command sees.</translation>
    </message>
    <message>
        <source>Die Zeichnung</source>
        <translation>The drawing</translation>
    </message>
    <message>
        <source>Die Zeichnung zeigt den Graphen, während Sie tippen. An jedem Knoten steht sein Grad; Knoten mit ungeradem Grad sind markiert. Zeilen, die nach einem Tippfehler aussehen, nennt sie darunter. Knoten lassen sich mit der Maus verschieben. Ein Doppelklick auf eine freie Stelle fügt einen Knoten hinzu, Ziehen mit gedrückter Umschalttaste von Knoten zu Knoten eine Kante, und das Kontextmenü entfernt Knoten und Kanten – alles über die Listen, Strg+Z nimmt es dort zurück. Nach einem Befehl zeichnet sie das Ergebnis ein, etwa den Eulerkreis als nummerierte Pfeile.</source>
        <translation>The drawing shows the graph while you type. Each node shows its degree; nodes of odd degree are marked. Lines that look like a typing mistake are listed below it. Nodes can be moved with the mouse. A double-click on an empty spot adds a node, dragging from node to node with Shift held down adds an edge, and the context menu removes nodes and edges – all through the lists, where Ctrl+Z undoes it. After a command the drawing shows the result, such as the Euler circuit as numbered arrows.</translation>
    </message>
    <message>
        <source>Unter der Zeichnung spielt die Schrittleiste die Analyse Schritt für Schritt ab (Pfeiltasten, Pos1 und Ende, die Leertaste spielt ab) und sagt, warum die Antwort „Ja“ oder „Nein“ lautet.</source>
        <translation>Below the drawing, the step bar plays the analysis step by step (arrow keys, Home and End, Space plays) and tells why the answer is “yes” or “no”.</translation>
    </message>
    <message>
        <source>Die Befehle</source>
        <translation>The commands</translation>
    </message>
    <message>
        <source>Ein Eulerkreis benutzt jede Kante genau einmal und endet, wo er beginnt; dazu müssen alle Kanten zusammenhängen und an jedem Knoten gerade viele Kantenenden liegen (eine Schlinge zählt doppelt). Ohne Maus: Alt und der unterstrichene Buchstabe öffnen ein Menü, die Tasten der Tabelle führen einen Befehl gleich aus, Tab wechselt zwischen den Listen.</source>
        <translation>An Euler circuit uses every edge exactly once and ends where it starts; for that, all edges must hang together and every node must have an even number of edge ends (a loop counts twice). Without a mouse: Alt and the underlined letter open a menu, the keys in the table run a command at once, Tab moves between the lists.</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Das Menü &lt;b&gt;Beispiele&lt;/b&gt; füllt beide Listen mit einem bekannten Graphen. Strg+Z in einer Liste holt zurück, was vorher darin stand.</source>
        <translation>The &lt;b&gt;Examples&lt;/b&gt; menu fills both lists with a well-known graph. Ctrl+Z in a list brings back what was there before.</translation>
    </message>
    <message>
        <source>Zur Wahl stehen: %1.</source>
        <translation>To choose from: %1.</translation>
    </message>
    <message>
        <source>Die Graphdatei</source>
        <translation>The graph file</translation>
    </message>
    <message>
        <source>Eine Graphdatei ist eine Textdatei: die Zahl der Knoten, je Knoten eine Zeile, eine Trennzeile aus 21 Minuszeichen, die Zahl der Kanten und je Kante eine Zeile. Ein Dreieck:</source>
        <translation>A graph file is a text file: the number of nodes, one line per node, a separator line of 21 minus signs, the number of edges and one line per edge. A triangle:</translation>
    </message>
    <message>
        <source>Graphen schreibt die Zeilen mit CR LF und liest auch Dateien mit LF allein.</source>
        <translation>Graphen writes the lines with CR LF and also reads files with LF alone.</translation>
    </message>
    <message>
        <source>Ohne Fenster</source>
        <translation>Without a window</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick Guide</translation>
    </message>
    <message>
        <source>Text der Kurzanleitung</source>
        <translation>Text of the quick guide</translation>
    </message>
    <message>
        <source>Graphentheorie für den Unterricht: Eulerkreis und Eulerweg, Adjazenzmatrix, Tiefen- und Breitensuche, Hamiltonkreis.</source>
        <translation>Graph theory for the classroom: Euler circuit and Euler path, adjacency matrix, depth-first and breadth-first search, Hamiltonian circuit.</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later). Graphen ist freie Software: Sie dürfen es weitergeben und verändern. Es kommt ohne jede Gewährleistung. &lt;a href=&quot;%1&quot;&gt;Der Lizenztext&lt;/a&gt;</source>
        <translation>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). Graphen is free software: you may pass it on and change it. It comes with no warranty at all. &lt;a href=&quot;%1&quot;&gt;The licence text&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Qt %1 (gebaut mit Qt %2)</source>
        <translation>Qt %1 (built with Qt %2)</translation>
    </message>
    <message>
        <source>Über Graphen</source>
        <translation>About Graphen</translation>
    </message>
    <message>
        <source>datei.txt</source>
        <translation>file.txt</translation>
    </message>
    <message>
        <source>öffnet die Datei beim Start</source>
        <translation>opens the file at start</translation>
    </message>
    <message>
        <source>bild.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>schreibt das Bild des Graphen, ohne Fenster</source>
        <translation>writes the picture of the graph, without a window</translation>
    </message>
    <message>
        <source>gibt die Schritte einer Analyse aus</source>
        <translation>prints the steps of an analysis</translation>
    </message>
    <message>
        <source>nennt alle Optionen</source>
        <translation>lists all options</translation>
    </message>
</context>
<context>
    <name>TLadefenster</name>
    <message>
        <source>Lesen der Graphdatei</source>
        <translation>Reading the graph file</translation>
    </message>
    <message>
        <source>Gelesener Anteil der Datei</source>
        <translation>Part of the file read so far</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lesen abbrechen</source>
        <translation>Cancel reading</translation>
    </message>
    <message>
        <source>Lese %1 … %2</source>
        <translation>Reading %1 … %2</translation>
    </message>
    <message>
        <source>Lese %1 … %2 von %3</source>
        <translation>Reading %1 … %2 of %3</translation>
    </message>
    <message>
        <source>Es wird schon eine Datei gelesen</source>
        <translation>A file is already being read</translation>
    </message>
</context>
<context>
    <name>TZeichenflaeche</name>
    <message>
        <source>Bild des Graphen</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>%1 Knoten, %2 Kanten</source>
        <translation>%1 nodes, %2 edges</translation>
    </message>
    <message>
        <source>Noch kein Knoten: tippen Sie links in die Liste der Knoten ein Zeichen je Zeile, oder doppelklicken Sie hier.</source>
        <translation>No node yet: type one character per line into the list of nodes on the left, or double-click here.</translation>
    </message>
    <message>
        <source>Knoten %1 &amp;entfernen</source>
        <translation>&amp;Remove node %1</translation>
    </message>
    <message>
        <source>Knoten %1 mit seinen &amp;Kanten entfernen</source>
        <translation>Remove node %1 with its &amp;edges</translation>
    </message>
    <message>
        <source>Kante %1 ent&amp;fernen</source>
        <translation>Re&amp;move edge %1</translation>
    </message>
    <message>
        <source>Kante %1 ent&amp;fernen (Zeile %2)</source>
        <translation>Re&amp;move edge %1 (line %2)</translation>
    </message>
    <message>
        <source>Knoten &amp;hier hinzufügen</source>
        <translation>Add node &amp;here</translation>
    </message>
    <message>
        <source>&amp;Schöner anordnen</source>
        <translation>&amp;Arrange nicely</translation>
    </message>
    <message>
        <source>Anordnung &amp;zurücksetzen</source>
        <translation>Reset &amp;layout</translation>
    </message>
    <message>
        <source>&amp;Grad anzeigen</source>
        <translation>Show &amp;degree</translation>
    </message>
    <message>
        <source>Bild k&amp;opieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>Knoten %1 aus Zeile %2 der Liste der Knoten, Grad %3</source>
        <translation>Node %1 from line %2 of the list of nodes, degree %3</translation>
    </message>
    <message>
        <source>Kante %1 aus Zeile %2 der Liste der Kanten</source>
        <translation>Edge %1 from line %2 of the list of edges</translation>
    </message>
    <message>
        <source>%1 steht nicht in der Liste der Knoten; hier enden %2 Kantenenden</source>
        <translation>%1 is not in the list of nodes; %2 edge ends end here</translation>
    </message>
</context>
</TS>
