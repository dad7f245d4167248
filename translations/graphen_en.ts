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
    <message>
        <source>Kein Eulerweg</source>
        <translation>No Euler path</translation>
    </message>
    <message>
        <source>Eulerweg: %1</source>
        <translation>Euler path: %1</translation>
    </message>
    <message>
        <source>Schritt des Eulerwegs</source>
        <translation>Step of the Euler path</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Die Kanten zerfallen in %1 getrennte Teile.</source>
        <translation>No, there is no Euler path! The edges fall into %1 separate parts.</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: %1; erlaubt sind höchstens zwei.</source>
        <translation>No, there is no Euler path! Odd degree: %1; at most two are allowed.</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Ungeraden Grad haben: %1; erlaubt sind höchstens zwei. Außerdem zerfallen die Kanten in %2 getrennte Teile.</source>
        <translation>No, there is no Euler path! Odd degree: %1; at most two are allowed. Also, the edges fall into %2 separate parts.</translation>
    </message>
    <message>
        <source>Nein, es gibt keine Färbung: Die Schlinge %1 verbindet %2 mit sich selbst.</source>
        <translation>No, there is no colouring: the loop %1 joins %2 to itself.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Es gibt nichts zu färben.</source>
        <translation>The graph has no nodes: there is nothing to colour.</translation>
    </message>
    <message>
        <source>Welsh–Powell färbt alle Knoten mit Farbe 1: Keine Kante verbindet zwei von ihnen.</source>
        <translation>Welsh–Powell gives every node colour 1: no edge joins two of them.</translation>
    </message>
    <message>
        <source>Welsh–Powell färbt mit %1 Farben, und weniger gehen nicht: %3 in den Farben %4.</source>
        <translation>Welsh–Powell colours with %1 colours, and fewer will not do: %3 in the colours %4.</translation>
    </message>
    <message>
        <source>Welsh–Powell braucht %1 Farben; die kleinste Zahl ist %2: %3 in den Farben %4 (im Bild).</source>
        <translation>Welsh–Powell needs %1 colours; the smallest number is %2: %3 in the colours %4 (in the picture).</translation>
    </message>
    <message>
        <source>Schlinge</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Kante der Clique</source>
        <translation>Edge of the clique</translation>
    </message>
    <message>
        <source>Kante des ungeraden Kreises</source>
        <translation>Edge of the odd circuit</translation>
    </message>
    <message>
        <source>Keine Färbung: Schlinge %1</source>
        <translation>No colouring: loop %1</translation>
    </message>
    <message>
        <source>Färbung mit einer Farbe</source>
        <translation>Colouring with one colour</translation>
    </message>
    <message>
        <source>Färbung mit %1 Farben (Welsh–Powell; weniger gehen nicht)</source>
        <translation>Colouring with %1 colours (Welsh–Powell; fewer will not do)</translation>
    </message>
    <message>
        <source>Welsh–Powell braucht %1 Farben; im Bild eine Färbung mit %2</source>
        <translation>Welsh–Powell needs %1 colours; the picture shows a colouring with %2</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten.</source>
        <translation>The graph has no nodes.</translation>
    </message>
    <message>
        <source>Der Graph hängt zusammen. Brücken: %1. Schnittknoten: %2.</source>
        <translation>The graph is connected. Bridges: %1. Cut nodes: %2.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %3 Teile: %4. Brücken: %1. Schnittknoten: %2.</source>
        <translation>The graph falls into %3 parts: %4. Bridges: %1. Cut nodes: %2.</translation>
    </message>
    <message>
        <source>Zusammenhängend – Brücken: %1 – Schnittknoten: %2</source>
        <translation>Connected – bridges: %1 – cut nodes: %2</translation>
    </message>
    <message>
        <source>%3 Teile – Brücken: %1 – Schnittknoten: %2</source>
        <translation>%3 parts – bridges: %1 – cut nodes: %2</translation>
    </message>
    <message>
        <source>Brücke</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Schnittknoten</source>
        <translation>cut node</translation>
    </message>
    <message>
        <source>Diese Analyse gibt es nur für ungerichtete Graphen</source>
        <translation>This analysis exists only for undirected graphs</translation>
    </message>
    <message>
        <source>Schalten Sie „gerichtet“ aus, um den Graphen ohne Richtungen zu betrachten.</source>
        <translation>Switch “directed” off to look at the graph without directions.</translation>
    </message>
    <message>
        <source>Ja, der Graph ist zweiteilig: %1 und %2.</source>
        <translation>Yes, the graph is bipartite: %1 and %2.</translation>
    </message>
    <message>
        <source>Zweiteilig: %1 und %2</source>
        <translation>Bipartite: %1 and %2</translation>
    </message>
    <message>
        <source>Nein, der Graph ist nicht zweiteilig: Schlinge %1.</source>
        <translation>No, the graph is not bipartite: loop %1.</translation>
    </message>
    <message>
        <source>Nicht zweiteilig: Schlinge %1</source>
        <translation>Not bipartite: loop %1</translation>
    </message>
    <message>
        <source>Nein, der Graph ist nicht zweiteilig: Kreis %1.</source>
        <translation>No, the graph is not bipartite: circuit %1.</translation>
    </message>
    <message>
        <source>Knoten des ungeraden Kreises</source>
        <translation>Node of the odd circuit</translation>
    </message>
    <message>
        <source>Nicht zweiteilig: Kreis %1</source>
        <translation>Not bipartite: circuit %1</translation>
    </message>
    <message>
        <source>Knoten</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Eingangsgrad</source>
        <translation>In-degree</translation>
    </message>
    <message>
        <source>Ausgangsgrad</source>
        <translation>Out-degree</translation>
    </message>
    <message>
        <source>Nachfolger (wohin die Pfeile führen):
%1
Vorgänger (woher sie kommen):
%2
Eingangsgrad/Ausgangsgrad: %3
Quellen (Eingangsgrad 0): %4
Senken (Ausgangsgrad 0): %5</source>
        <translation>Successors (where the arcs lead):
%1
Predecessors (where they come from):
%2
In-degree/out-degree: %3
Sources (in-degree 0): %4
Sinks (out-degree 0): %5</translation>
    </message>
    <message>
        <source>Quellen: %4 – Senken: %5</source>
        <translation>Sources: %4 – sinks: %5</translation>
    </message>
    <message>
        <source>Quelle oder Senke</source>
        <translation>Source or sink</translation>
    </message>
    <message>
        <source>Die Färbung sieht von den Richtungen ab: Jeder Pfeil verbindet seine beiden Knoten wie eine Kante.</source>
        <translation>The colouring ignores the directions: every arc joins its two nodes like an edge.</translation>
    </message>
    <message>
        <source>Eine topologische Reihenfolge gibt es nur in einem gerichteten Graphen</source>
        <translation>A topological order exists only in a directed graph</translation>
    </message>
    <message>
        <source>Schalten Sie „gerichtet“ ein: Dann ist jede Kante AB ein Pfeil von A nach B.</source>
        <translation>Switch “directed” on: then every edge AB is an arc from A to B.</translation>
    </message>
    <message>
        <source>Eine topologische Reihenfolge: %1.</source>
        <translation>A topological order: %1.</translation>
    </message>
    <message>
        <source>Topologische Reihenfolge: %1</source>
        <translation>Topological order: %1</translation>
    </message>
    <message>
        <source>Nein, es gibt keine topologische Reihenfolge: Der Graph hat den Kreis %1.</source>
        <translation>No, there is no topological order: the graph has the cycle %1.</translation>
    </message>
    <message>
        <source>Keine topologische Reihenfolge: Kreis %1</source>
        <translation>No topological order: cycle %1</translation>
    </message>
    <message>
        <source>Pfeil des Kreises</source>
        <translation>Arc of the cycle</translation>
    </message>
    <message>
        <source>Knoten des Kreises</source>
        <translation>Node of the cycle</translation>
    </message>
    <message>
        <source>%1. Von %2 aus nicht erreichbar: %3.</source>
        <translation>%1. Not reachable from %2: %3.</translation>
    </message>
    <message>
        <source>Die Zweiteilung sieht von den Richtungen ab: Jeder Pfeil verbindet seine beiden Knoten wie eine Kante.</source>
        <translation>The bipartition ignores the directions: every arc joins its two nodes like an edge.</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Die Pfeile zerfallen in %2 getrennte Teile.</source>
        <translation>No, there is no Euler path! The arcs fall into %2 separate parts.</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Eingangsgrad/Ausgangsgrad weichen ab bei: %1.</source>
        <translation>No, there is no Euler path! In-degree/out-degree differ at: %1.</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerweg! Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Außerdem zerfallen die Pfeile in %2 getrennte Teile.</source>
        <translation>No, there is no Euler path! In-degree/out-degree differ at: %1. Also, the arcs fall into %2 separate parts.</translation>
    </message>
    <message>
        <source>Einen minimalen Spannbaum sucht Kruskal hier nur in einem ungerichteten Graphen: Er verbindet die Knoten, gleich in welcher Richtung; für Pfeile gilt das nicht</source>
        <translation>Kruskal looks for a minimum spanning tree only in an undirected graph here: the tree joins the nodes regardless of direction, which arcs do not</translation>
    </message>
    <message>
        <source>Einen minimalen Spannbaum sucht Prim hier nur in einem ungerichteten Graphen: Er verbindet die Knoten, gleich in welcher Richtung; für Pfeile gilt das nicht</source>
        <translation>Prim looks for a minimum spanning tree only in an undirected graph here: the tree joins the nodes regardless of direction, which arcs do not</translation>
    </message>
    <message>
        <source>Der Graph hängt stark zusammen: Von jedem Knoten führt ein Weg über Pfeile zu jedem. Ohne Richtungen: Brücken: %1. Schnittknoten: %2.</source>
        <translation>The graph is strongly connected: from every node a path along arcs leads to every node. Without directions: bridges: %1. Cut nodes: %2.</translation>
    </message>
    <message>
        <source>Der Graph hängt schwach zusammen, aber nicht stark; starke Komponenten: %4. Ohne Richtungen: Brücken: %1. Schnittknoten: %2.</source>
        <translation>The graph is weakly connected but not strongly; strongly connected components: %4. Without directions: bridges: %1. Cut nodes: %2.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %5 schwache Teile: %6; starke Komponenten: %4. Ohne Richtungen: Brücken: %1. Schnittknoten: %2.</source>
        <translation>The graph falls into %5 weak parts: %6; strongly connected components: %4. Without directions: bridges: %1. Cut nodes: %2.</translation>
    </message>
    <message>
        <source>%3 starke Komponenten – ohne Richtungen: Brücken %1, Schnittknoten %2</source>
        <translation>%3 strongly connected components – without directions: bridges %1, cut nodes %2</translation>
    </message>
    <message>
        <source>Brücke ohne Richtung</source>
        <translation>Bridge without direction</translation>
    </message>
    <message>
        <source>Schnittknoten ohne Richtung</source>
        <translation>Cut node without direction</translation>
    </message>
    <message>
        <source>Diese Analyse gibt es nur für gerichtete Graphen</source>
        <translation>This analysis exists only for directed graphs</translation>
    </message>
    <message>
        <source>Die Suche läuft: %1 Suchschritte bisher …</source>
        <translation>The search is running: %1 search steps so far …</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 Suchschritten: Diese Analyse hat kein Ergebnis. Ein kleinerer Graph oder einer mit weniger Kanten ist schneller fertig.</source>
        <translation>Cancelled after %1 search steps: this analysis has no result. A smaller graph or one with fewer edges finishes sooner.</translation>
    </message>
</context>
<context>
    <name>Analysen</name>
    <message>
        <source>Adjazenz&amp;liste</source>
        <translation>Adjacency &amp;List</translation>
    </message>
    <message>
        <source>Nennt zu jedem Knoten seine Nachbarn, etwa A: B, C.</source>
        <translation>Lists the neighbours of every node, such as A: B, C.</translation>
    </message>
    <message>
        <source>Adjazenz&amp;matrix</source>
        <translation>Adjacency &amp;Matrix</translation>
    </message>
    <message>
        <source>Schreibt die Adjazenzmatrix in das Gitter: eine 1, wo zwei Knoten durch eine Kante verbunden sind, sonst eine 0.</source>
        <translation>Writes the adjacency matrix into the grid: a 1 where two nodes are joined by an edge, otherwise a 0.</translation>
    </message>
    <message>
        <source>&amp;Finde Eulerkreis</source>
        <translation>&amp;Find Euler Circuit</translation>
    </message>
    <message>
        <source>Zeigt einen Eulerkreis als Folge seiner Kanten, etwa AC-CB-BA-.</source>
        <translation>Shows an Euler circuit as the sequence of its edges, such as AC-CB-BA-.</translation>
    </message>
    <message>
        <source>Finde Euler&amp;weg</source>
        <translation>Find Euler &amp;Path</translation>
    </message>
    <message>
        <source>Zeigt einen Eulerweg: Er benutzt jede Kante genau einmal, muss aber nicht enden, wo er beginnt – wie beim Haus vom Nikolaus.</source>
        <translation>Shows an Euler path: it uses every edge exactly once but need not end where it starts – as in the “house of Santa Claus” puzzle.</translation>
    </message>
    <message>
        <source>Prüfe &amp;Existenz</source>
        <translation>Check &amp;Existence</translation>
    </message>
    <message>
        <source>Sagt, ob es einen Eulerkreis gibt.</source>
        <translation>Tells whether there is an Euler circuit.</translation>
    </message>
    <message>
        <source>&amp;Hamilton</source>
        <translation>&amp;Hamilton</translation>
    </message>
    <message>
        <source>Sucht einen Hamiltonkreis ab dem ersten Knoten: einen Rundweg, der jeden Knoten genau einmal besucht.</source>
        <translation>Searches for a Hamiltonian circuit from the first node: a round trip that visits every node exactly once.</translation>
    </message>
    <message>
        <source>&amp;Tiefensuche</source>
        <translation>&amp;Depth-First Search</translation>
    </message>
    <message>
        <source>Nennt die Baumkanten einer Tiefensuche ab dem Startknoten (sonst dem ersten Knoten), in der Reihenfolge, in der sie gefunden werden; Nachbarn in der Folge der Liste.</source>
        <translation>Lists the tree edges of a depth-first search from the start node (otherwise the first node), in the order in which they are found; neighbours in the order of the list.</translation>
    </message>
    <message>
        <source>&amp;Breitensuche</source>
        <translation>&amp;Breadth-First Search</translation>
    </message>
    <message>
        <source>Nennt ebenso die Baumkanten einer Breitensuche.</source>
        <translation>Lists the tree edges of a breadth-first search in the same way.</translation>
    </message>
    <message>
        <source>&amp;Eulerkreis</source>
        <translation>&amp;Euler Circuit</translation>
    </message>
    <message>
        <source>Dar&amp;stellung als...</source>
        <translation>&amp;Display as...</translation>
    </message>
    <message>
        <source>&amp;Traversierung</source>
        <translation>&amp;Traversal</translation>
    </message>
    <message>
        <source>&amp;Rundreiseproblem</source>
        <translation>&amp;Round Trip</translation>
    </message>
    <message>
        <source>&amp;Wege und Bäume</source>
        <translation>&amp;Paths and Trees</translation>
    </message>
    <message>
        <source>Ei&amp;genschaften</source>
        <translation>Pr&amp;operties</translation>
    </message>
    <message>
        <source>&amp;Kürzeste Wege (Dijkstra)</source>
        <translation>&amp;Shortest Paths (Dijkstra)</translation>
    </message>
    <message>
        <source>&amp;Gewichtsmatrix</source>
        <translation>&amp;Weight Matrix</translation>
    </message>
    <message>
        <source>Schreibt die Gewichte in das Gitter: je Paar von Knoten das Gewicht der leichtesten Kante zwischen ihnen, „–“ wo keine ist, Schlingen auf der Diagonale; ohne Gewichte wiegt jede Kante 1.</source>
        <translation>Writes the weights into the grid: for each pair of nodes the weight of the lightest edge between them, “–” where there is none, loops on the diagonal; without weights every edge weighs 1.</translation>
    </message>
    <message>
        <source>Minimaler Spannbaum (K&amp;ruskal)</source>
        <translation>Minimum Spanning Tree (&amp;Kruskal)</translation>
    </message>
    <message>
        <source>Baut einen minimalen Spannbaum: die Kanten nach Gewicht (bei gleichem in der Folge der Liste), jede, die keinen Kreis schließt. Zerfällt der Graph, ist es ein Spannwald, ein Baum je Teil.</source>
        <translation>Builds a minimum spanning tree: the edges by weight (equal weights in the order of the list), each one that closes no cycle. If the graph falls apart, it is a spanning forest, one tree per part.</translation>
    </message>
    <message>
        <source>Minimaler Spannbaum (&amp;Prim)</source>
        <translation>Minimum Spanning Tree (&amp;Prim)</translation>
    </message>
    <message>
        <source>Baut einen minimalen Spannbaum ab dem Startknoten (sonst dem ersten): je Schritt die leichteste Kante aus dem Baum heraus, bei gleichem Gewicht die erste der Liste. Zerfällt der Graph, beginnt je Teil ein neuer Baum.</source>
        <translation>Builds a minimum spanning tree from the start node (otherwise the first): each step takes the lightest edge leaving the tree, at equal weight the first in the list. If the graph falls apart, a new tree begins in each part.</translation>
    </message>
    <message>
        <source>&amp;Färbung</source>
        <translation>&amp;Colouring</translation>
    </message>
    <message>
        <source>Färbt die Knoten nach Welsh–Powell (nach Zahl der Nachbarn absteigend, bei Gleichstand in der Folge der Liste) und nennt die kleinste Zahl der Farben mit Begründung; das Bild zeigt eine Färbung mit dieser kleinsten Zahl. Eine Schlinge macht jede Färbung unmöglich.</source>
        <translation>Colours the nodes by Welsh–Powell (by number of neighbours, descending; ties in the order of the list) and gives the smallest number of colours with a reason; the picture shows a colouring with this smallest number. A loop makes any colouring impossible.</translation>
    </message>
    <message>
        <source>&amp;Zusammenhang</source>
        <translation>Co&amp;nnectivity</translation>
    </message>
    <message>
        <source>Zeigt die Teile des Graphen in Farben, dazu die Brücken (Kanten, ohne die ein Teil zerfällt) und die Schnittknoten (Knoten, ohne die er zerfällt); die Schritte sind eine Tiefensuche mit Entdeckungsnummer und Low je Knoten.</source>
        <translation>Shows the parts of the graph in colours, together with the bridges (edges without which a part falls apart) and the cut nodes (nodes without which it falls apart); the steps are a depth-first search with a discovery number and a low number for each node.</translation>
    </message>
    <message>
        <source>Z&amp;weiteilung</source>
        <translation>&amp;Bipartite</translation>
    </message>
    <message>
        <source>Prüft, ob die Knoten so auf zwei Seiten liegen können, dass jede Kante die Seite wechselt (der Graph ist zweiteilig, bipartit); sonst nennt sie einen kürzesten Kreis ungerader Länge als Grund.</source>
        <translation>Checks whether the nodes can lie on two sides so that every edge changes sides (the graph is bipartite); otherwise names a shortest circuit of odd length as the reason.</translation>
    </message>
    <message>
        <source>Kürzeste Wege ab dem Startknoten (sonst dem ersten), Runde für Runde in der Tabelle: je Runde die vorläufigen Distanzen, verbesserte durchgestrichen, endgültige im Kasten, dazu der Vorgänger; mit Ziel der Weg dorthin und seine Länge. Ohne Gewichte zählt jede Kante 1. Bei gleicher Distanz ist der Knoten weiter oben in der Liste zuerst fertig.</source>
        <translation>Shortest paths from the start node (otherwise the first), round by round in the table: each round the tentative distances, improved ones crossed out, final ones boxed, and the predecessor; with a target the path there and its length. Without weights every edge counts 1. With equal distances the node higher up in the list is final first.</translation>
    </message>
    <message>
        <source>&amp;Topologische Sortierung</source>
        <translation>&amp;Topological Sort</translation>
    </message>
    <message>
        <source>Nur im gerichteten Graphen: eine Reihenfolge der Knoten, in der jeder Pfeil nach vorn führt, nach Kahn mit Eingangsgraden und Schlange; gibt es keine, nennt sie einen Kreis als Grund.</source>
        <translation>Only in a directed graph: an order of the nodes in which every arc leads forward, by Kahn with in-degrees and a queue; if there is none, it names a cycle as the reason.</translation>
    </message>
    <message>
        <source>Kürzeste &amp;Entfernungen (Floyd)</source>
        <translation>&amp;Table of Least Distances (Floyd)</translation>
    </message>
    <message>
        <source>Die Tafel der kürzesten Entfernungen zwischen allen Knoten nach Floyd: Distanz- und Routentabelle nach jedem Durchgang, die geänderten Zellen im Kasten; die Tafel im Gitter. Mit Ziel die Route dorthin, aus der Routentabelle gelesen. Auch für gerichtete Graphen.</source>
        <translation>The table of least distances between all nodes by Floyd&apos;s algorithm: the distance table and the route table after each iteration, the changed cells boxed; the table in the grid. With a target, the route there, read from the route table. Also for directed graphs.</translation>
    </message>
    <message>
        <source>&amp;Briefträger (Route über alle Kanten)</source>
        <translation>&amp;Route Inspection (Chinese Postman)</translation>
    </message>
    <message>
        <source>Die kürzeste Route, die jede Kante mindestens einmal geht: die Knoten ungeraden Grades, jede Paarung mit der Summe ihrer kürzesten Wege (Dijkstra) in der Tafel, die beste, die Kanten, die wiederholt werden, und die Route als Eulerkreis mit ihnen. Mit Zielknoten die Route vom Start dorthin; ohne sagt die Meldung, welches Paar ungepaart bleibt, wenn die Route woanders enden darf.</source>
        <translation>Route inspection: the shortest route that uses every edge at least once – the nodes of odd degree, every pairing with the total of its shortest paths (Dijkstra) in the table, the best one, the edges to repeat, and the route as an Euler circuit with them. With a target node the route from the start to it; without, the message says which pair stays unpaired if the route may end elsewhere.</translation>
    </message>
</context>
<context>
    <name>Anzeige</name>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>»%1« ist schon vorhanden.</source>
        <translation>“%1” already exists.</translation>
    </message>
    <message>
        <source>»%1« wurde inzwischen anderswo geändert.</source>
        <translation>“%1” has been changed elsewhere in the meantime.</translation>
    </message>
    <message>
        <source>Möchten Sie die Datei ersetzen?</source>
        <translation>Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Ein anderes Programm oder ein zweites Fenster hat die Datei geschrieben, seit Graphen sie geöffnet oder gespeichert hat. Überschreiben ersetzt diese Fassung durch den Inhalt der Listen.</source>
        <translation>Another program or a second window has written the file since Graphen opened or saved it. Overwriting replaces that version with the contents of the lists.</translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Ü&amp;berschreiben</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>Die Listen oder die Orte der Knoten haben Änderungen, die noch in keiner Datei stehen. Ohne Speichern gehen sie verloren.</source>
        <translation>The lists or the places of the nodes have changes that are not in any file yet. Without saving they will be lost.</translation>
    </message>
    <message>
        <source>Die Listen oder die Orte der Knoten haben Änderungen, die noch nicht in »%1« stehen. Ohne Speichern gehen sie verloren.</source>
        <translation>The lists or the places of the nodes have changes that are not in “%1” yet. Without saving they will be lost.</translation>
    </message>
    <message>
        <source>graphen: Warnung: %1</source>
        <translation>graphen: warning: %1</translation>
    </message>
    <message>
        <source>graphen: Hinweis: %1</source>
        <translation>graphen: note: %1</translation>
    </message>
    <message>
        <source>Übung beenden?</source>
        <translation>End the practice?</translation>
    </message>
    <message>
        <source>Übung &amp;beenden</source>
        <translation>&amp;End practice</translation>
    </message>
    <message>
        <source>&amp;Weiter üben</source>
        <translation>&amp;Keep practising</translation>
    </message>
    <message>
        <source>Die Übung ist noch nicht fertig; was du bisher gezogen hast (Züge: %1), geht verloren.</source>
        <translation>The practice is not finished; what you have done so far (moves: %1) will be lost.</translation>
    </message>
</context>
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Zu »%1« gibt es keine Aufgabe; möglich sind: %2</source>
        <translation>There is no task for “%1”; possible are: %2</translation>
    </message>
    <message>
        <source>Es fehlen die Aufgaben; möglich sind: %1</source>
        <translation>The tasks are missing; possible are: %1</translation>
    </message>
    <message>
        <source>Ein Blatt gibt es für eine oder zwei Gruppen, nicht %1</source>
        <translation>A sheet is for one or two groups, not %1</translation>
    </message>
    <message>
        <source>Mit einer Graphdatei bekämen beide Gruppen denselben Graphen; zwei Gruppen gehen nur mit erzeugten Graphen</source>
        <translation>With a graph file both groups would get the same graph; two groups work only with generated graphs</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Graphdatei: %1</source>
        <translation>Graph file: %1</translation>
    </message>
    <message>
        <source>zum Üben im Programm: Aufgabe %1</source>
        <translation>to practise in the program: task %1</translation>
    </message>
    <message>
        <source>Lösungen zu Arbeitsblatt %1</source>
        <translation>Solutions to Worksheet %1</translation>
    </message>
    <message>
        <source>Graphen – Arbeitsblatt %1</source>
        <translation>Graphen – Worksheet %1</translation>
    </message>
    <message>
        <source>Gruppe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>»%1« hat keine Endung, die ein Arbeitsblatt bestimmt; möglich sind .pdf und .tex</source>
        <translation>“%1” has no extension that names a worksheet; possible are .pdf and .tex</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt ließ sich nicht erzeugen</source>
        <translation>The worksheet could not be created</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Der Graph von Aufgabe %1 hat keinen Knoten %2, an dem sie beginnen könnte; erzeugte Graphen haben sicher die Knoten A bis E</source>
        <translation>The graph of task %1 has no node %2 to start at; generated graphs always have the nodes A to E</translation>
    </message>
    <message>
        <source>zum Üben im Programm: Aufgabe %1, Startknoten %2</source>
        <translation>to practise in the program: task %1, start node %2</translation>
    </message>
    <message>
        <source>»%1« ist kein Startknoten: Ein Knoten ist ein Zeichen</source>
        <translation>“%1” is not a start node: a node is one character</translation>
    </message>
</context>
<context>
    <name>Aufgabe</name>
    <message>
        <source>Gib die Gewichtsmatrix an: je Paar von Knoten das Gewicht der Kante zwischen ihnen, „–“ wo keine ist.</source>
        <translation>Give the weight matrix: for each pair of nodes the weight of the edge between them, “–” where there is none.</translation>
    </message>
    <message>
        <source>Welche Kanten sind Brücken, welche Knoten Schnittknoten? Begründe je mit dem Teil, der ohne sie abfällt.</source>
        <translation>Which edges are bridges, which nodes are cut nodes? Justify each with the part that falls off without it.</translation>
    </message>
    <message>
        <source>&amp;Gewichtsmatrix</source>
        <translation>&amp;Weight matrix</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: die Gewichtsmatrix eines Graphen.</source>
        <translation>On the worksheet: the weight matrix of a graph.</translation>
    </message>
    <message>
        <source>Brücken und &amp;Schnittknoten</source>
        <translation>Bridges and &amp;cut nodes</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: die Brücken und Schnittknoten eines Graphen.</source>
        <translation>On the worksheet: the bridges and cut nodes of a graph.</translation>
    </message>
    <message>
        <source>&amp;Dijkstra durchführen</source>
        <translation>Run Dij&amp;kstra</translation>
    </message>
    <message>
        <source>Hat der Graph einen Eulerkreis? Begründe.</source>
        <translation>Does the graph have an Euler circuit? Give reasons.</translation>
    </message>
    <message>
        <source>Finde einen Eulerkreis und gib ihn als Folge seiner Kanten an, etwa AB-BC-CA-.</source>
        <translation>Find an Euler circuit and write it as the sequence of its edges, such as AB-BC-CA-.</translation>
    </message>
    <message>
        <source>Finde einen Eulerweg: einen Weg, der jede Kante genau einmal benutzt. Bei welchen Knoten kann er beginnen, und warum?</source>
        <translation>Find an Euler path: a path that uses every edge exactly once. At which nodes can it start, and why?</translation>
    </message>
    <message>
        <source>Eulerkreis: ja oder nein?</source>
        <translation>Euler circuit: yes or no?</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: Hat der Graph einen Eulerkreis? Mit Begründung.</source>
        <translation>On the worksheet: does the graph have an Euler circuit? With reasons.</translation>
    </message>
    <message>
        <source>&amp;Eulerkreis finden</source>
        <translation>Find an &amp;Euler circuit</translation>
    </message>
    <message>
        <source>Du gehst selbst einen Eulerkreis, Kante für Kante; Graphen prüft jeden Schritt.</source>
        <translation>You walk an Euler circuit yourself, edge by edge; Graphen checks every step.</translation>
    </message>
    <message>
        <source>Euler&amp;weg finden</source>
        <translation>Find an Euler &amp;path</translation>
    </message>
    <message>
        <source>Du gehst selbst einen Eulerweg, Kante für Kante; Graphen prüft jeden Schritt.</source>
        <translation>You walk an Euler path yourself, edge by edge; Graphen checks every step.</translation>
    </message>
    <message>
        <source>Färbe die Knoten so, dass benachbarte Knoten verschiedene Farben haben, mit möglichst wenigen Farben. Wie viele braucht man? Begründe, warum es mit weniger nicht geht.</source>
        <translation>Colour the nodes so that neighbouring nodes have different colours, with as few colours as you can. How many are needed? Explain why fewer do not work.</translation>
    </message>
    <message>
        <source>&amp;Knoten färben</source>
        <translation>&amp;Colour the nodes</translation>
    </message>
    <message>
        <source>Du färbst die Knoten selbst mit möglichst wenigen Farben; Graphen prüft jede Farbe.</source>
        <translation>You colour the nodes yourself with as few colours as you can; Graphen checks every colour.</translation>
    </message>
    <message>
        <source>Finde einen Hamiltonkreis ab %1 oder begründe, warum es keinen gibt.</source>
        <translation>Find a Hamiltonian circuit from %1 or explain why there is none.</translation>
    </message>
    <message>
        <source>&amp;Hamiltonkreis finden</source>
        <translation>Find a &amp;Hamiltonian circuit</translation>
    </message>
    <message>
        <source>Du suchst selbst einen Hamiltonkreis, Knoten für Knoten; Graphen prüft jeden Schritt.</source>
        <translation>You look for a Hamiltonian circuit yourself, node by node; Graphen checks every step.</translation>
    </message>
    <message>
        <source>Gib die Adjazenzmatrix an.</source>
        <translation>Give the adjacency matrix.</translation>
    </message>
    <message>
        <source>Gib die Adjazenzliste an: zu jedem Knoten seine Nachbarn, in der Reihenfolge der Liste der Knoten.</source>
        <translation>Give the adjacency list: for each node its neighbours, in the order of the list of nodes.</translation>
    </message>
    <message>
        <source>Adjazenz&amp;matrix ausfüllen</source>
        <translation>Fill in the adjacency &amp;matrix</translation>
    </message>
    <message>
        <source>Du füllst die Adjazenzmatrix selbst aus; Graphen prüft jeden Eintrag.</source>
        <translation>You fill in the adjacency matrix yourself; Graphen checks every entry.</translation>
    </message>
    <message>
        <source>Adjazenz&amp;liste</source>
        <translation>Adjacency &amp;list</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: zu jedem Knoten seine Nachbarn.</source>
        <translation>On the worksheet: for each node its neighbours.</translation>
    </message>
    <message>
        <source>Bestimme mit Kruskal einen minimalen Spannbaum: Gib die Kanten in der Folge an, in der sie dazukommen, und sein Gewicht.</source>
        <translation>Find a minimum spanning tree with Kruskal: give the edges in the order in which they are added, and its weight.</translation>
    </message>
    <message>
        <source>Bestimme mit Prim ab %1 einen minimalen Spannbaum: Gib die Kanten in der Folge an, in der sie dazukommen, und sein Gewicht.</source>
        <translation>Find a minimum spanning tree with Prim from %1: give the edges in the order in which they are added, and its weight.</translation>
    </message>
    <message>
        <source>Spannbaum nach K&amp;ruskal bauen</source>
        <translation>Build a spanning tree with K&amp;ruskal</translation>
    </message>
    <message>
        <source>Du baust selbst einen minimalen Spannbaum nach Kruskal, Kante für Kante; Graphen prüft jede.</source>
        <translation>You build a minimum spanning tree with Kruskal yourself, edge by edge; Graphen checks each one.</translation>
    </message>
    <message>
        <source>Spannbaum nach &amp;Prim bauen</source>
        <translation>Build a spanning tree with Pr&amp;im</translation>
    </message>
    <message>
        <source>Du baust selbst einen minimalen Spannbaum nach Prim, Kante für Kante; Graphen prüft jede.</source>
        <translation>You build a minimum spanning tree with Prim yourself, edge by edge; Graphen checks each one.</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 durch; bei mehreren Möglichkeiten alphabetisch. Gib die Baumkanten in ihrer Reihenfolge an.</source>
        <translation>Run the depth-first search from %1; where there are several choices, alphabetically. Give the tree edges in their order.</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 durch; bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten. Gib die Baumkanten in ihrer Reihenfolge an.</source>
        <translation>Run the depth-first search from %1; where there are several choices, in the order of the list of nodes. Give the tree edges in their order.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 durch; bei mehreren Möglichkeiten alphabetisch. Gib die Baumkanten in ihrer Reihenfolge an.</source>
        <translation>Run the breadth-first search from %1; where there are several choices, alphabetically. Give the tree edges in their order.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 durch; bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten. Gib die Baumkanten in ihrer Reihenfolge an.</source>
        <translation>Run the breadth-first search from %1; where there are several choices, in the order of the list of nodes. Give the tree edges in their order.</translation>
    </message>
    <message>
        <source>&amp;Tiefensuche durchführen</source>
        <translation>Run the &amp;depth-first search</translation>
    </message>
    <message>
        <source>Du führst die Tiefensuche selbst durch, Knoten für Knoten; Graphen prüft die Reihenfolge.</source>
        <translation>You run the depth-first search yourself, node by node; Graphen checks the order.</translation>
    </message>
    <message>
        <source>&amp;Breitensuche durchführen</source>
        <translation>Run the &amp;breadth-first search</translation>
    </message>
    <message>
        <source>Du führst die Breitensuche selbst durch, Knoten für Knoten; Graphen prüft die Reihenfolge.</source>
        <translation>You run the breadth-first search yourself, node by node; Graphen checks the order.</translation>
    </message>
    <message>
        <source>Bestimme mit Dijkstra die kürzesten Wege ab %1: Trage Runde für Runde die vorläufigen Distanzen ein, streiche verbesserte durch, umrahme die endgültige und nenne am Ende je Knoten den Vorgänger.</source>
        <translation>Find the shortest paths from %1 with Dijkstra: enter the tentative distances round by round, cross out improved ones, box the final one, and at the end give each node&apos;s predecessor.</translation>
    </message>
    <message>
        <source>Du führst Dijkstra selbst durch, Runde für Runde: der Knoten, der fertig wird, dann die vorläufigen Distanzen seiner Nachbarn; Graphen prüft jeden Eintrag.</source>
        <translation>You carry out Dijkstra yourself, round by round: the node that becomes final, then the tentative distances of its neighbours; Graphen checks every entry.</translation>
    </message>
    <message>
        <source>Gib eine topologische Reihenfolge der Knoten an: Jeder Pfeil führt von einem früheren zu einem späteren Knoten.</source>
        <translation>Give a topological order of the nodes: every arc leads from an earlier node to a later one.</translation>
    </message>
    <message>
        <source>T&amp;opologisch sortieren</source>
        <translation>T&amp;opological sorting</translation>
    </message>
    <message>
        <source>Du bringst die Knoten eines gerichteten Graphen in eine topologische Reihenfolge; Graphen prüft jeden Knoten.</source>
        <translation>You put the nodes of a directed graph into a topological order; Graphen checks every node.</translation>
    </message>
    <message>
        <source>Führe Floyds Algorithmus durch: Gib nach jedem Durchgang Distanz- und Routentabelle an und zuletzt die Tafel der kürzesten Entfernungen.</source>
        <translation>Carry out Floyd&apos;s algorithm: give the distance table and the route table after each iteration, and finally the table of least distances.</translation>
    </message>
    <message>
        <source>Finde die kürzeste geschlossene Route, die jede Kante mindestens einmal geht: Nenne die Knoten ungeraden Grades, jede Paarung mit ihrer Summe, die Kanten, die wiederholt werden, und die Länge der Route.</source>
        <translation>Use the route inspection algorithm to find the shortest closed route that traverses every edge at least once: state the odd nodes, every pairing with its total, the edges to repeat and the length of the route.</translation>
    </message>
    <message>
        <source>&amp;Floyd: Tafel der kürzesten Entfernungen</source>
        <translation>&amp;Floyd: table of least distances</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: die Tafel der kürzesten Entfernungen nach Floyd.</source>
        <translation>On the worksheet: the table of least distances by Floyd&apos;s algorithm.</translation>
    </message>
    <message>
        <source>Briefträger: kürzeste Ro&amp;ute</source>
        <translation>Ro&amp;ute inspection</translation>
    </message>
    <message>
        <source>Auf dem Arbeitsblatt: die kürzeste Route über alle Kanten (Briefträger).</source>
        <translation>On the worksheet: the shortest route over all edges (route inspection).</translation>
    </message>
</context>
<context>
    <name>Ausgabe</name>
    <message>
        <source>»%1« ist die Graphdatei selbst; wählen Sie einen anderen Namen, sonst ginge der Graph verloren</source>
        <translation>“%1” is the graph file itself; choose a different name, or the graph would be lost</translation>
    </message>
    <message>
        <source>Zu »%2« gehört die Datei »%1«, und sie ist die Graphdatei selbst; wählen Sie einen anderen Namen, sonst ginge der Graph verloren</source>
        <translation>“%2” comes with the file “%1”, and that is the graph file itself; choose a different name, or the graph would be lost</translation>
    </message>
    <message>
        <source>»%1« und die Graphdatei »%2« sind dieselbe Datei, über einen symbolischen Verweis oder eine harte Verknüpfung.</source>
        <translation>“%1” and the graph file “%2” are the same file, through a symbolic link or a hard link.</translation>
    </message>
    <message>
        <source>»%1« und »%2« sind dieselbe Datei; die zweite ersetzte die erste. Wählen Sie einen anderen Namen</source>
        <translation>“%1” and “%2” are the same file; the second would replace the first. Choose a different name</translation>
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
    <message>
        <source>KNOTEN</source>
        <translation>NODE</translation>
    </message>
    <message>
        <source>Der Zielknoten für Analysen, die einen nehmen.</source>
        <translation>The target node for analyses that take one.</translation>
    </message>
    <message>
        <source>Gibt mit --steps das Ergebnis als ein JSON-Objekt aus, samt Schritten.</source>
        <translation>With --steps, prints the result as one JSON object, steps included.</translation>
    </message>
    <message>
        <source>--json gilt nur zusammen mit --steps.</source>
        <translation>--json only works together with --steps.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --steps oder --show.</source>
        <translation>--%1 only works together with --steps or --show.</translation>
    </message>
    <message>
        <source>%1 %2: Der Graph hat keinen Knoten »%2«</source>
        <translation>%1 %2: the graph has no node “%2”</translation>
    </message>
    <message>
        <source>Die Analyse »%1« nimmt %2 nicht</source>
        <translation>The analysis “%1” does not take %2</translation>
    </message>
    <message>
        <source>Die Graphdatei, die geöffnet wird; gelesen wird UTF-8 (mit oder ohne BOM) oder Latin-1.</source>
        <translation>The graph file to open; it is read as UTF-8 (with or without BOM) or Latin-1.</translation>
    </message>
    <message>
        <source>--%1 darf nur einmal angegeben werden, hier steht es %2-mal.</source>
        <translation>--%1 may be given only once; here it appears %2 times.</translation>
    </message>
    <message>
        <source>Schreibt ein Arbeitsblatt mit Lösungen nach BLATT (.pdf, dazu .tex, oder nur .tex) und je Aufgabe ihren Graphen als BLATT-1.txt, ..., ohne Fenster. Mit GRAPHDATEI nimmt jede Aufgabe diesen Graphen, sonst einen erzeugten.</source>
        <translation>Writes a worksheet with solutions to SHEET (.pdf together with .tex, or .tex alone) and each task&apos;s graph as SHEET-1.txt, ..., without a window. With GRAPHFILE every task uses that graph, otherwise a generated one.</translation>
    </message>
    <message>
        <source>BLATT</source>
        <translation>SHEET</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Die Nummer des Arbeitsblatts (1 bis %1): Dieselbe Nummer gibt dasselbe Blatt; ohne sie wählt Graphen eine.</source>
        <translation>The number of the worksheet (1 to %1): the same number gives the same sheet; without it Graphen chooses one.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>1 oder 2: Bei 2 bekommen die Gruppen A und B verschiedene, gleich schwere Graphen.</source>
        <translation>1 or 2: with 2 the groups A and B get different graphs of the same difficulty.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --arbeitsblatt.</source>
        <translation>--%1 only works together with --arbeitsblatt.</translation>
    </message>
    <message>
        <source>--arbeitsblatt und --%1 gehen nicht zusammen.</source>
        <translation>--arbeitsblatt and --%1 do not go together.</translation>
    </message>
    <message>
        <source>--seed %1: Die Nummer muss eine ganze Zahl von 1 bis %2 sein.</source>
        <translation>--seed %1: the number must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>--gruppen %1: Es gibt eine oder zwei Gruppen.</source>
        <translation>--gruppen %1: there are one or two groups.</translation>
    </message>
    <message>
        <source>Der Startknoten für Analysen, die einen nehmen (sonst der erste Knoten); mit --arbeitsblatt für dessen Aufgaben, die einen nehmen.</source>
        <translation>The start node for analyses that take one (otherwise the first node); with --arbeitsblatt for those of its tasks that take one.</translation>
    </message>
    <message>
        <source>Die Aufgaben des Arbeitsblatts, durch Kommas getrennt: %1. Ohne sie: %2.</source>
        <translation>The tasks of the worksheet, separated by commas: %1. Without it: %2.</translation>
    </message>
</context>
<context>
    <name>Begruendung</name>
    <message>
        <source>Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg zählt als Eulerkreis.</source>
        <translation>The graph has no edges; there is nothing to traverse, and the empty path counts as an Euler circuit.</translation>
    </message>
    <message>
        <source>Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen.</source>
        <translation>All nodes have even degree, and all edges are connected.</translation>
    </message>
    <message>
        <source>Alle Knoten haben geraden Grad, aber die Kanten zerfallen in %1 getrennte Teile: %2. Ein Eulerkreis müsste alle Kanten in einem Zug durchlaufen.</source>
        <translation>All nodes have even degree, but the edges fall into %1 separate parts: %2. An Euler circuit would have to traverse all edges in one go.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten geraden Grad. Außerdem zerfallen die Kanten in %2 getrennte Teile: %3.</source>
        <translation>Odd degree: %1. An Euler circuit needs even degree at every node. Also, the edges fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad. Außerdem zerfallen die Kanten in %2 getrennte Teile: %3.</source>
        <translation>Odd degree: %1; among them dangling edge ends that are not nodes in the list: %4. An Euler circuit needs even degree at every node. Also, the edges fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten geraden Grad. Weil genau zwei ungerade sind und alle Kanten zusammenhängen, gibt es aber einen Eulerweg von %2 nach %3 (Finde Eulerweg).</source>
        <translation>Odd degree: %1. An Euler circuit needs even degree at every node. But since exactly two are odd and all edges are connected, there is an Euler path from %2 to %3 (Find Euler Path).</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad. Weil genau zwei ungerade sind und alle Kanten zusammenhängen, gibt es aber einen Eulerweg von %2 nach %3 (Finde Eulerweg).</source>
        <translation>Odd degree: %1; among them dangling edge ends that are not nodes in the list: %4. An Euler circuit needs even degree at every node. But since exactly two are odd and all edges are connected, there is an Euler path from %2 to %3 (Find Euler Path).</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1. Ein Eulerkreis braucht an jedem Knoten geraden Grad, und auch einen Eulerweg gibt es nicht: Er erlaubt höchstens zwei ungerade.</source>
        <translation>Odd degree: %1. An Euler circuit needs even degree at every node, and there is no Euler path either: it allows at most two odd ones.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste sind: %4. Ein Eulerkreis braucht an jedem Knoten geraden Grad, und auch einen Eulerweg gibt es nicht: Er erlaubt höchstens zwei ungerade.</source>
        <translation>Odd degree: %1; among them dangling edge ends that are not nodes in the list: %4. An Euler circuit needs even degree at every node, and there is no Euler path either: it allows at most two odd ones.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Kanten; es gibt nichts zu durchlaufen, der leere Weg zählt als Eulerweg.</source>
        <translation>The graph has no edges; there is nothing to traverse, and the empty path counts as an Euler path.</translation>
    </message>
    <message>
        <source>Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen: Der Eulerweg ist hier ein Eulerkreis, er endet, wo er beginnt.</source>
        <translation>All nodes have even degree, and all edges are connected: here the Euler path is an Euler circuit; it ends where it begins.</translation>
    </message>
    <message>
        <source>Genau %1 und %2 haben ungeraden Grad, und alle Kanten hängen zusammen: Der Eulerweg beginnt in %1 und endet in %2.</source>
        <translation>Exactly %1 and %2 have odd degree, and all edges are connected: the Euler path begins at %1 and ends at %2.</translation>
    </message>
    <message>
        <source>Die Kanten zerfallen in %1 getrennte Teile: %2. Ein Eulerweg müsste alle Kanten in einem Zug durchlaufen.</source>
        <translation>The edges fall into %1 separate parts: %2. An Euler path would have to traverse all edges in one go.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1. Ein Eulerweg erlaubt höchstens zwei Knoten mit ungeradem Grad, seinen Anfang und sein Ende.</source>
        <translation>Odd degree: %1. An Euler path allows at most two nodes of odd degree, its start and its end.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste sind: %4. Ein Eulerweg erlaubt höchstens zwei Knoten mit ungeradem Grad, seinen Anfang und sein Ende.</source>
        <translation>Odd degree: %1; among them dangling edge ends that are not nodes in the list: %4. An Euler path allows at most two nodes of odd degree, its start and its end.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; ein Eulerweg erlaubt höchstens zwei. Außerdem zerfallen die Kanten in %2 getrennte Teile: %3.</source>
        <translation>Odd degree: %1; an Euler path allows at most two. Also, the edges fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Ungeraden Grad haben: %1; darunter lose Kantenenden, die keine Knoten der Liste sind: %4. Ein Eulerweg erlaubt höchstens zwei. Außerdem zerfallen die Kanten in %2 getrennte Teile: %3.</source>
        <translation>Odd degree: %1; among them dangling edge ends that are not nodes in the list: %4. An Euler path allows at most two. Also, the edges fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Bei einem einzigen Knoten zählt die Schlinge an %1 als Hamiltonkreis.</source>
        <translation>With a single node, the loop at %1 counts as a Hamiltonian circuit.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten, also auch keinen Kreis durch alle Knoten.</source>
        <translation>The graph has no nodes, so there is no circuit through all nodes either.</translation>
    </message>
    <message>
        <source>Bei einem einzigen Knoten wäre nur eine Schlinge an %1 ein Hamiltonkreis, und %1 hat keine.</source>
        <translation>With a single node, only a loop at %1 would be a Hamiltonian circuit, and %1 has none.</translation>
    </message>
    <message>
        <source>Bei zwei Knoten wäre schon eine Kante hin und zurück ein Hamiltonkreis, aber %1 und %2 sind nicht verbunden.</source>
        <translation>With two nodes, a single edge there and back would already be a Hamiltonian circuit, but %1 and %2 are not connected.</translation>
    </message>
    <message>
        <source>%1 hat keinen Nachbarn. Ein Hamiltonkreis erreicht jeden Knoten über eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; Schlingen und Mehrfachkanten helfen dabei nicht.</source>
        <translation>%1 has no neighbour. A Hamiltonian circuit reaches every node via one edge and leaves it via another to a different neighbour; loops and parallel edges do not help here.</translation>
    </message>
    <message>
        <source>%1 hat nur einen Nachbarn, %2. Ein Hamiltonkreis erreicht jeden Knoten über eine Kante und verlässt ihn über eine andere zu einem anderen Nachbarn; Schlingen und Mehrfachkanten helfen dabei nicht.</source>
        <translation>%1 has only one neighbour, %2. A Hamiltonian circuit reaches every node via one edge and leaves it via another to a different neighbour; loops and parallel edges do not help here.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %1 getrennte Teile: %2. Ein Hamiltonkreis müsste alle Knoten verbinden.</source>
        <translation>The graph falls into %1 separate parts: %2. A Hamiltonian circuit would have to connect all nodes.</translation>
    </message>
    <message>
        <source>Ohne %1 zerfällt der Graph in %2 Teile: %3. Nimmt man aus einem Hamiltonkreis einen Knoten heraus, bleibt ein Weg durch alle übrigen; die übrigen müssten also zusammenhängen.</source>
        <translation>Without %1, the graph falls into %2 parts: %3. Removing one node from a Hamiltonian circuit leaves a path through all the others, so the others would have to be connected.</translation>
    </message>
    <message>
        <source>Jede Kante außer den Schlingen verbindet die Seiten %1 und %2. Ein Hamiltonkreis wechselt bei jedem Schritt die Seite und braucht daher auf beiden gleich viele Knoten; hier sind es %3 und %4.</source>
        <translation>Every edge apart from the loops joins the sides %1 and %2. A Hamiltonian circuit changes side at every step and therefore needs the same number of nodes on both; here there are %3 and %4.</translation>
    </message>
    <message>
        <source>Jede Kante verbindet die Seiten %1 und %2. Ein Hamiltonkreis wechselt bei jedem Schritt die Seite und braucht daher auf beiden gleich viele Knoten; hier sind es %3 und %4.</source>
        <translation>Every edge joins the sides %1 and %2. A Hamiltonian circuit changes side at every step and therefore needs the same number of nodes on both; here there are %3 and %4.</translation>
    </message>
    <message>
        <source>Die vollständige Suche hat %1 Wege ab %2 geprüft; keiner schließt sich zum Kreis.</source>
        <translation>The complete search checked %1 paths from %2; none of them closes into a circuit.</translation>
    </message>
    <message>
        <source>Ohne %1 und %2 zerfällt der Graph in %3 Teile: %4. Nimmt man aus einem Hamiltonkreis zwei Knoten heraus, bleiben höchstens zwei Wege durch alle übrigen; mehr als zwei Teile kann es also nicht geben.</source>
        <translation>Without %1 and %2, the graph falls into %3 parts: %4. Removing two nodes from a Hamiltonian circuit leaves at most two paths through all the others, so there cannot be more than two parts.</translation>
    </message>
    <message>
        <source>Ohne %1 zerfällt der Graph in %2 Teile: %3. Nimmt man aus einem Hamiltonkreis %4 Knoten heraus, bleiben höchstens %4 Wege durch alle übrigen; mehr als %4 Teile kann es also nicht geben.</source>
        <translation>Without %1, the graph falls into %2 parts: %3. Removing %4 nodes from a Hamiltonian circuit leaves at most %4 paths through all the others, so there cannot be more than %4 parts.</translation>
    </message>
    <message>
        <source>%1 haben je nur zwei Nachbarn, darunter %2. Ein Hamiltonkreis erreicht und verlässt jeden Knoten über zwei Kanten und müsste darum alle ihre Kanten nehmen, also %3 Kanten an %2; an %2 liegen im Kreis aber nur zwei.</source>
        <translation>%1 each have only two neighbours, one of them %2. A Hamiltonian circuit reaches and leaves every node via two edges and would therefore have to take all their edges, that is %3 edges at %2; but only two edges of the circuit meet at %2.</translation>
    </message>
    <message>
        <source>%1 haben je nur zwei Nachbarn. Ein Hamiltonkreis erreicht und verlässt jeden Knoten über zwei Kanten, müsste also beide Kanten jedes von ihnen nehmen. Diese Kanten schließen aber schon den Kreis %2, der %3 auslässt.</source>
        <translation>%1 each have only two neighbours. A Hamiltonian circuit reaches and leaves every node via two edges, so it would have to take both edges of each of them. But these edges already close the circuit %2, which leaves out %3.</translation>
    </message>
    <message>
        <source>%1 sind untereinander nicht verbunden. In einem Hamiltonkreis hätte jeder von ihnen zwei Kanten zu Knoten außerhalb, zusammen %2; die müssten alle bei %3 enden. Dort ist aber nur Platz für %4: Jeder Knoten hat im Kreis zwei Kanten, und keiner mehr, als er Nachbarn unter %1 hat.</source>
        <translation>%1 are not joined to each other. In a Hamiltonian circuit each of them would have two edges to nodes outside, %2 altogether; all of them would have to end at %3. But there is room for only %4 there: every node has two edges in the circuit, and none more than it has neighbours among %1.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten; es gibt nichts zu färben.</source>
        <translation>The graph has no nodes; there is nothing to colour.</translation>
    </message>
    <message>
        <source>Die Schlinge %1 verbindet %2 mit sich selbst. Eine Färbung gibt benachbarten Knoten verschiedene Farben; %2 müsste also eine andere Farbe tragen als %2 selbst. Mit einer Schlinge gibt es keine Färbung.</source>
        <translation>The loop %1 joins %2 to itself. A colouring gives adjacent nodes different colours, so %2 would need a colour different from its own. With a loop there is no colouring.</translation>
    </message>
    <message>
        <source>Eine Farbe genügt: Keine Kante verbindet zwei verschiedene Knoten.</source>
        <translation>One colour is enough: no edge joins two different nodes.</translation>
    </message>
    <message>
        <source>Zwei Farben genügen: Der Graph ist zweiteilig mit den Seiten %1 und %2; jede Kante verbindet die beiden Seiten. Eine Farbe genügt nicht, denn %3 verbindet zwei Knoten.</source>
        <translation>Two colours are enough: the graph is bipartite with the sides %1 and %2; every edge joins the two sides. One colour is not enough, because %3 joins two nodes.</translation>
    </message>
    <message>
        <source>%1 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. Weniger gehen nicht: %2 sind paarweise benachbart und brauchen %1 verschiedene Farben.</source>
        <translation>%1 colours are enough: in the picture no edge joins two nodes of the same colour. Fewer will not do: %2 are pairwise adjacent and need %1 different colours.</translation>
    </message>
    <message>
        <source>Drei Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. Zwei genügen nicht: %1 ist ein Kreis aus %2 Knoten. Mit zwei Farben müssten sie sich entlang des Kreises abwechseln, und bei einer ungeraden Zahl von Knoten geht das nicht auf.</source>
        <translation>Three colours are enough: in the picture no edge joins two nodes of the same colour. Two are not enough: %1 is a circuit of %2 nodes. With two colours they would have to alternate along the circuit, and with an odd number of nodes that cannot work out.</translation>
    </message>
    <message>
        <source>%1 Farben genügen: Im Bild verbindet keine Kante zwei Knoten derselben Farbe. Weniger gehen nicht: Eine vollständige Suche hat jede Möglichkeit geprüft, die Knoten mit %2 Farben zu färben (%3 Suchschritte); bei jeder tragen zwei Nachbarn dieselbe Farbe. %1 paarweise benachbarte Knoten, die das einfacher zeigten, gibt es hier nicht.</source>
        <translation>%1 colours are enough: in the picture no edge joins two nodes of the same colour. Fewer will not do: a complete search has tried every way of colouring the nodes with %2 colours (%3 search steps); in each, two neighbours have the same colour. There are no %1 pairwise adjacent nodes here that would show this more simply.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Es gibt nichts zu verbinden, also auch keine Brücke und keinen Schnittknoten.</source>
        <translation>The graph has no nodes: there is nothing to connect, so there is no bridge and no cut node either.</translation>
    </message>
    <message>
        <source>Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. Brücken und Schnittknoten hat er keine: Ohne eine einzelne Kante oder einen einzelnen Knoten hängt der Rest noch zusammen.</source>
        <translation>The graph is connected: the depth-first search from %1 reaches every node. It has no bridges and no cut nodes: without any single edge or any single node, the rest is still connected.</translation>
    </message>
    <message>
        <source>Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. Brücken, jede mit den Teilen, in die er ohne sie zerfällt: %3. Schnittknoten hat er keine.</source>
        <translation>The graph is connected: the depth-first search from %1 reaches every node. Bridges, each with the parts the graph falls into without it: %3. It has no cut nodes.</translation>
    </message>
    <message>
        <source>Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. Brücken hat er keine. Schnittknoten, jeder mit den Teilen, in die er ohne ihn zerfällt: %4.</source>
        <translation>The graph is connected: the depth-first search from %1 reaches every node. It has no bridges. Cut nodes, each with the parts the graph falls into without it: %4.</translation>
    </message>
    <message>
        <source>Der Graph hängt zusammen: Die Tiefensuche ab %1 erreicht jeden Knoten. Brücken, jede mit den Teilen, in die er ohne sie zerfällt: %3. Schnittknoten ebenso: %4.</source>
        <translation>The graph is connected: the depth-first search from %1 reaches every node. Bridges, each with the parts the graph falls into without it: %3. Cut nodes likewise: %4.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. Brücken und Schnittknoten hat er keine: Ohne eine einzelne Kante oder einen einzelnen Knoten hängt jeder Teil noch zusammen.</source>
        <translation>The graph falls into %1 parts with no edge between them: %2. It has no bridges and no cut nodes: without any single edge or any single node, each part is still connected.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. Brücken, jede mit den Teilen, in die ihr Teil ohne sie zerfällt: %3. Schnittknoten hat er keine.</source>
        <translation>The graph falls into %1 parts with no edge between them: %2. Bridges, each with the parts its part falls into without it: %3. It has no cut nodes.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. Brücken hat er keine. Schnittknoten, jeder mit den Teilen, in die sein Teil ohne ihn zerfällt: %4.</source>
        <translation>The graph falls into %1 parts with no edge between them: %2. It has no bridges. Cut nodes, each with the parts its part falls into without it: %4.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %1 Teile, zwischen denen keine Kante verläuft: %2. Brücken, jede mit den Teilen, in die ihr Teil ohne sie zerfällt: %3. Schnittknoten ebenso: %4.</source>
        <translation>The graph falls into %1 parts with no edge between them: %2. Bridges, each with the parts its part falls into without it: %3. Cut nodes likewise: %4.</translation>
    </message>
    <message>
        <source>Bei zwei Knoten bilden zwei verschiedene Kanten zwischen %1 und %2 einen Kreis durch beide: hin über die eine, zurück über die andere.</source>
        <translation>With two nodes, two different edges between %1 and %2 form a circuit through both: there along one, back along the other.</translation>
    </message>
    <message>
        <source>Bei zwei Knoten zählt das Programm die eine Kante zwischen %1 und %2, hin und zurück, als Hamiltonkreis. Im strengen Sinn braucht ein Hamiltonkreis mindestens drei Knoten oder zwei verschiedene Kanten.</source>
        <translation>With two nodes, the program counts the one edge between %1 and %2, there and back, as a Hamiltonian circuit. In the strict sense a Hamiltonian circuit needs at least three nodes or two different edges.</translation>
    </message>
    <message>
        <source>%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 zurück. Es ist der einzige Hamiltonkreis; die Suche nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt ihn in der Richtung, in der sie ihn so zuerst findet.</source>
        <translation>%1 visits every node exactly once and returns to %3 via the edge %2. It is the only Hamiltonian circuit; the search takes the neighbours from the highest position downwards and shows it in the direction in which it finds it first that way.</translation>
    </message>
    <message>
        <source>%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 zurück. Es gibt %4 verschiedene Hamiltonkreise; die Suche nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt den ersten, den sie so findet.</source>
        <translation>%1 visits every node exactly once and returns to %3 via the edge %2. There are %4 different Hamiltonian circuits; the search takes the neighbours from the highest position downwards and shows the first one it finds that way.</translation>
    </message>
    <message>
        <source>Jede Kante verbindet einen Knoten von Seite 1, %1, mit einem von Seite 2, %2; keine verläuft innerhalb einer Seite.</source>
        <translation>Every edge joins a node of side 1, %1, to one of side 2, %2; none runs within one side.</translation>
    </message>
    <message>
        <source>Die Schlinge %1 verbindet einen Knoten mit sich selbst, ein Kreis der Länge 1: Er müsste auf beiden Seiten zugleich liegen.</source>
        <translation>The loop %1 joins a node to itself, a circuit of length 1: the node would have to lie on both sides at once.</translation>
    </message>
    <message>
        <source>Der Kreis %1 hat %2 Kanten, eine ungerade Zahl: Seine Knoten müssten abwechselnd auf beiden Seiten liegen, und das geht bei ungerader Länge nicht auf.</source>
        <translation>The circuit %1 has %2 edges, an odd number: its nodes would have to alternate between the two sides, and with an odd length that cannot work out.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Zwei leere Seiten genügen, keine Kante bleibt innerhalb einer Seite.</source>
        <translation>The graph has no nodes: two empty sides will do, no edge stays within one side.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten.</source>
        <translation>The graph has no nodes.</translation>
    </message>
    <message>
        <source>Ein einzelner Knoten bildet nur mit einer Schlinge einen Kreis, und %1 hat keine.</source>
        <translation>A single node forms a circuit only with a loop, and %1 has none.</translation>
    </message>
    <message>
        <source>Zu %1 führt kein Pfeil von einem anderen Knoten; ein Hamiltonkreis müsste dort ankommen.</source>
        <translation>No arc leads to %1 from another node; a Hamiltonian circuit would have to arrive there.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Pfeil zu einem anderen Knoten; ein Hamiltonkreis müsste dort weitergehen.</source>
        <translation>No arc leads from %1 to another node; a Hamiltonian circuit would have to go on from there.</translation>
    </message>
    <message>
        <source>Von %1 aus führt kein Weg über Pfeile nach %2; ein Hamiltonkreis verbände jeden Knoten mit jedem.</source>
        <translation>No path along arcs leads from %1 to %2; a Hamiltonian circuit would connect every node with every other.</translation>
    </message>
    <message>
        <source>Von %2 aus führt kein Weg über Pfeile zurück nach %1; ein Hamiltonkreis verbände jeden Knoten mit jedem.</source>
        <translation>No path along arcs leads from %2 back to %1; a Hamiltonian circuit would connect every node with every other.</translation>
    </message>
    <message>
        <source>%1 ist ein Hamiltonkreis: Er folgt den Pfeilen und besucht jeden Knoten genau einmal. Verschiedene Hamiltonkreise (gleich, wo sie beginnen) gibt es %2.</source>
        <translation>%1 is a Hamiltonian circuit: it follows the arcs and visits every node exactly once. There are %2 different Hamiltonian circuits (regardless of where they start).</translation>
    </message>
    <message>
        <source>%1 ist ein Hamiltonkreis: Er folgt den Pfeilen und besucht jeden Knoten genau einmal.</source>
        <translation>%1 is a Hamiltonian circuit: it follows the arcs and visits every node exactly once.</translation>
    </message>
    <message>
        <source>Die Suche hat jeden Weg ab %1 entlang der Pfeile geprüft: Keiner besucht alle Knoten und kehrt zurück.</source>
        <translation>The search has checked every path from %1 along the arcs: none visits all nodes and returns.</translation>
    </message>
    <message>
        <source>Kahn nimmt immer einen Knoten, in den kein Pfeil mehr führt; so führt jeder Pfeil in der Reihenfolge %1 von einem früheren zu einem späteren Knoten.</source>
        <translation>Kahn always takes a node that no remaining arc leads into; so in the order %1 every arc leads from an earlier node to a later one.</translation>
    </message>
    <message>
        <source>Die Pfeile des Kreises %1 verlangten, dass jeder seiner Knoten vor dem nächsten steht, auch der letzte vor dem ersten; das geht nicht. Kahn bleibt darum stehen: In jeden Knoten des Kreises führt noch ein Pfeil.</source>
        <translation>The arcs of the cycle %1 would require each of its nodes to come before the next, the last one before the first as well; that is impossible. So Kahn stops: an arc still leads into every node of the cycle.</translation>
    </message>
    <message>
        <source>An jedem Knoten enden so viele Pfeile, wie dort beginnen, und alle Pfeile hängen zusammen; so ist jeder Pfeil von jedem aus erreichbar.</source>
        <translation>At every node as many arcs end as start there, and all arcs hang together; so every arc can be reached from every other.</translation>
    </message>
    <message>
        <source>An jedem Knoten enden so viele Pfeile, wie dort beginnen, aber die Pfeile zerfallen in %2 getrennte Teile: %3. Von einem Teil aus ist kein Pfeil eines anderen erreichbar; ein Eulerkreis müsste alle in einem Zug durchlaufen.</source>
        <translation>At every node as many arcs end as start there, but the arcs fall into %2 separate parts: %3. No arc of one part can be reached from another; an Euler circuit would have to run through all of them in one go.</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an jedem Knoten so viele Pfeile hinein wie hinaus. Außerdem zerfallen die Pfeile in %2 getrennte Teile: %3.</source>
        <translation>In-degree/out-degree differ at: %1. An Euler circuit needs as many arcs in as out at every node. Also, the arcs fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an jedem Knoten so viele Pfeile hinein wie hinaus. Weil bei %4 genau ein Pfeil mehr beginnt, bei %5 einer mehr endet und alle Pfeile zusammenhängen, gibt es aber einen Eulerweg von %4 nach %5 (Finde Eulerweg).</source>
        <translation>In-degree/out-degree differ at: %1. An Euler circuit needs as many arcs in as out at every node. Because exactly one more arc starts at %4, one more ends at %5 and all arcs hang together, there is an Euler path from %4 to %5 (Find Euler Path).</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an jedem Knoten so viele Pfeile hinein wie hinaus, und auch einen Eulerweg gibt es nicht: Er erlaubt nur einen Knoten mit einem Pfeil mehr hinaus, seinen Anfang, und einen mit einem mehr hinein, sein Ende.</source>
        <translation>In-degree/out-degree differ at: %1. An Euler circuit needs as many arcs in as out at every node, and there is no Euler path either: it allows only one node with one more arc out, its start, and one with one more in, its end.</translation>
    </message>
    <message>
        <source>An jedem Knoten enden so viele Pfeile, wie dort beginnen, und alle Pfeile hängen zusammen: Der Eulerweg ist hier ein Eulerkreis, er endet, wo er beginnt.</source>
        <translation>At every node as many arcs end as start there, and all arcs hang together: here the Euler path is an Euler circuit, it ends where it starts.</translation>
    </message>
    <message>
        <source>Bei %1 beginnt ein Pfeil mehr, als dort endet, bei %2 endet einer mehr (Eingangsgrad/Ausgangsgrad: %3), überall sonst gleich viele, und alle Pfeile hängen zusammen: Der Eulerweg beginnt in %1 und endet in %2.</source>
        <translation>At %1 one more arc starts than ends, at %2 one more ends (in-degree/out-degree: %3), everywhere else the numbers are equal, and all arcs hang together: the Euler path starts at %1 and ends at %2.</translation>
    </message>
    <message>
        <source>Die Pfeile zerfallen in %2 getrennte Teile: %3. Ein Eulerweg müsste alle Pfeile in einem Zug durchlaufen.</source>
        <translation>The arcs fall into %2 separate parts: %3. An Euler path would have to run through all arcs in one go.</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerweg erlaubt nur einen Knoten, an dem ein Pfeil mehr beginnt, als endet (seinen Anfang), und einen, an dem einer mehr endet (sein Ende).</source>
        <translation>In-degree/out-degree differ at: %1. An Euler path allows only one node where one more arc starts than ends (its start) and one where one more ends (its end).</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad weichen ab bei: %1; ein Eulerweg erlaubt nur einen Anfang mit einem Pfeil mehr hinaus und ein Ende mit einem mehr hinein. Außerdem zerfallen die Pfeile in %2 getrennte Teile: %3.</source>
        <translation>In-degree/out-degree differ at: %1; an Euler path allows only a start with one more arc out and an end with one more in. Also, the arcs fall into %2 separate parts: %3.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Es gibt nichts zu verbinden.</source>
        <translation>The graph has no nodes: there is nothing to connect.</translation>
    </message>
    <message>
        <source>Tarjans Suche findet eine einzige starke Komponente: Jeder Knoten erreicht über Pfeile jeden anderen und wird von ihm erreicht.</source>
        <translation>Tarjan&apos;s search finds a single strongly connected component: every node reaches every other along arcs and is reached by it.</translation>
    </message>
    <message>
        <source>Ohne Richtungen hängt der Graph zusammen, aber Tarjans Suche findet %3 starke Komponenten: %4. Zwischen zwei Komponenten führen Pfeile höchstens in einer Richtung, sonst wären sie eine.</source>
        <translation>Without directions the graph is connected, but Tarjan&apos;s search finds %3 strongly connected components: %4. Between two components, arcs lead in one direction at most, otherwise they would be one.</translation>
    </message>
    <message>
        <source>Schon ohne Richtungen zerfällt der Graph in %5 Teile: %6; Tarjans Suche findet %3 starke Komponenten: %4.</source>
        <translation>Even without directions the graph falls into %5 parts: %6; Tarjan&apos;s search finds %3 strongly connected components: %4.</translation>
    </message>
    <message>
        <source>%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 zurück. Es gibt mehr als %4 verschiedene Hamiltonkreise (über %5 Knoten zählt das Programm nicht weiter); die Suche nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt den ersten, den sie so findet.</source>
        <translation>%1 visits every node exactly once and returns to %3 via the edge %2. There are more than %4 different Hamiltonian circuits (above %5 nodes the program counts no further); the search takes the neighbours from the highest position downwards and shows the first one it finds that way.</translation>
    </message>
    <message>
        <source>%1 besucht jeden Knoten genau einmal und kehrt über die Kante %2 zu %3 zurück. Es gibt mindestens %4 verschiedene Hamiltonkreise (über %5 Knoten zählt das Programm nur eine Weile); die Suche nimmt die Nachbarn von der höchsten Stelle abwärts und zeigt den ersten, den sie so findet.</source>
        <translation>%1 visits every node exactly once and returns to %3 via the edge %2. There are at least %4 different Hamiltonian circuits (above %5 nodes the program counts only for a while); the search takes the neighbours from the highest position downwards and shows the first one it finds that way.</translation>
    </message>
</context>
<context>
    <name>Beispiele</name>
    <message>
        <source>&amp;Haus vom Nikolaus</source>
        <translation>&amp;House of Santa Claus</translation>
    </message>
    <message>
        <source>Ein Eulerweg von A nach B, aber kein Eulerkreis</source>
        <translation>An Euler path from A to B, but no Euler circuit</translation>
    </message>
    <message>
        <source>&amp;Königsberger Brücken</source>
        <translation>Königsberg &amp;Bridges</translation>
    </message>
    <message>
        <source>Sieben Brücken als Mehrfachkanten: kein Eulerweg</source>
        <translation>Seven bridges as parallel edges: no Euler path</translation>
    </message>
    <message>
        <source>Vollständiger Graph K&amp;5</source>
        <translation>Complete graph K&amp;5</translation>
    </message>
    <message>
        <source>Jeder mit jedem: Eulerkreis und Hamiltonkreis</source>
        <translation>Every node joined to every other: Euler circuit and Hamiltonian circuit</translation>
    </message>
    <message>
        <source>Vollständig bipartit K3,&amp;3</source>
        <translation>Complete bipartite K3,&amp;3</translation>
    </message>
    <message>
        <source>Drei Häuser, drei Versorger: Grad 3, kein Eulerweg, aber ein Hamiltonkreis</source>
        <translation>Three houses, three utilities: degree 3, no Euler path, but a Hamiltonian circuit</translation>
    </message>
    <message>
        <source>&amp;Würfel</source>
        <translation>&amp;Cube</translation>
    </message>
    <message>
        <source>Ecken und Kanten eines Würfels: ein Hamiltonkreis</source>
        <translation>Corners and edges of a cube: a Hamiltonian circuit</translation>
    </message>
    <message>
        <source>&amp;Petersen-Graph</source>
        <translation>&amp;Petersen graph</translation>
    </message>
    <message>
        <source>Überall Grad 3 und doch kein Hamiltonkreis</source>
        <translation>Degree 3 everywhere, and yet no Hamiltonian circuit</translation>
    </message>
    <message>
        <source>Ein &amp;Baum</source>
        <translation>A &amp;tree</translation>
    </message>
    <message>
        <source>Zusammenhängend ohne Kreis: Tiefen- und Breitensuche nehmen jede Kante</source>
        <translation>Connected without a circuit: depth-first and breadth-first search take every edge</translation>
    </message>
    <message>
        <source>&amp;Zwei getrennte Dreiecke</source>
        <translation>T&amp;wo separate triangles</translation>
    </message>
    <message>
        <source>Alle Grade gerade, aber nicht zusammenhängend: kein Eulerkreis</source>
        <translation>All degrees even, but not connected: no Euler circuit</translation>
    </message>
    <message>
        <source>&amp;Stadtplan mit Entfernungen</source>
        <translation>Town &amp;Map with Distances</translation>
    </message>
    <message>
        <source>Kürzeste Wege nach Dijkstra: von A nach G ist der Umweg über alle Orte am kürzesten</source>
        <translation>Shortest paths by Dijkstra: from A to G the detour through every place is the shortest</translation>
    </message>
    <message>
        <source>Strom&amp;netz zwischen Dörfern</source>
        <translation>Power &amp;Grid between Villages</translation>
    </message>
    <message>
        <source>Die billigsten Leitungen, die alle Dörfer verbinden: ein minimaler Spannbaum nach Kruskal oder Prim</source>
        <translation>The cheapest lines that connect all villages: a minimum spanning tree by Kruskal or Prim</translation>
    </message>
    <message>
        <source>&amp;Landkarte: Deutschland und Nachbarn</source>
        <translation>Map: Germany and its &amp;Neighbours</translation>
    </message>
    <message>
        <source>Eine Karte färben: Deutschland, Belgien, Luxemburg und Frankreich grenzen paarweise aneinander, also braucht es vier Farben</source>
        <translation>Colouring a map: Germany, Belgium, Luxembourg and France all border one another, so it takes four colours</translation>
    </message>
    <message>
        <source>&amp;Einbahnstraßen in der Altstadt</source>
        <translation>&amp;One-way streets in the old town</translation>
    </message>
    <message>
        <source>Kürzeste Wege entlang der Pfeile: von A nach F ist es weiter als von F zurück nach A</source>
        <translation>Shortest paths along the arcs: from A to F is further than from F back to A</translation>
    </message>
    <message>
        <source>Kurse und ihre &amp;Voraussetzungen</source>
        <translation>Courses and their p&amp;rerequisites</translation>
    </message>
    <message>
        <source>Eine Reihenfolge, in der jeder Kurs nach seinen Voraussetzungen kommt: die topologische Sortierung</source>
        <translation>An order in which every course comes after its prerequisites: topological sorting</translation>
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
    <message>
        <source>vorläufig</source>
        <translation>tentative</translation>
    </message>
    <message>
        <source>fertig</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Nummer des Schritts</source>
        <translation>step number</translation>
    </message>
    <message>
        <source>verworfene Kante</source>
        <translation>rejected edge</translation>
    </message>
    <message>
        <source>Farbe mit ihrer Nummer</source>
        <translation>colour with its number</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>Knoten des Ergebnisses</source>
        <translation>node of the result</translation>
    </message>
    <message>
        <source>Eingangsgrad/Ausgangsgrad</source>
        <translation>in-degree/out-degree</translation>
    </message>
    <message>
        <source>Eingangsgrad ≠ Ausgangsgrad</source>
        <translation>in-degree ≠ out-degree</translation>
    </message>
    <message>
        <source>wird geprüft</source>
        <translation>being checked</translation>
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
    <name>Brieftraeger</name>
    <message>
        <source>Paarung</source>
        <translation>Pairing</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Je Paarung der ungeraden Knoten die Summe der kürzesten Wege; von %1 Paarungen die %2 kürzesten, im Kasten die kürzeste.</source>
        <translation>For each pairing of the odd nodes the total of the shortest paths; of %1 pairings the %2 shortest, the least boxed.</translation>
    </message>
    <message>
        <source>Je Paarung der ungeraden Knoten die Summe der kürzesten Wege; im Kasten die kürzeste.</source>
        <translation>For each pairing of the odd nodes the total of the shortest paths; the least boxed.</translation>
    </message>
    <message>
        <source>zu paaren</source>
        <translation>odd node to pair</translation>
    </message>
    <message>
        <source>Alle Kanten zusammen wiegen %1. Kein Knoten ist zu paaren: Ein Eulerzug geht jede Kante genau einmal.</source>
        <translation>All edges together weigh %1. No node needs pairing: an Eulerian route uses every edge exactly once.</translation>
    </message>
    <message>
        <source>Alle Kanten zusammen wiegen %1. Zu paaren sind die Knoten ungeraden Grades: %2. An jedem muss die Route eine Kante wiederholen.</source>
        <translation>All edges together weigh %1. The nodes of odd degree must be paired: %2. At each of them the route has to repeat an edge.</translation>
    </message>
    <message>
        <source>kürzester Weg</source>
        <translation>shortest path</translation>
    </message>
    <message>
        <source>Kürzester Weg von %1 nach %2 (Dijkstra): %3, Länge %4.</source>
        <translation>Shortest path from %1 to %2 (Dijkstra): %3, length %4.</translation>
    </message>
    <message>
        <source>Weg der Paarung</source>
        <translation>path of the pairing</translation>
    </message>
    <message>
        <source>Paarung %1: %2.</source>
        <translation>Pairing %1: %2.</translation>
    </message>
    <message>
        <source>wiederholte Kante</source>
        <translation>repeated edge</translation>
    </message>
    <message>
        <source>Am kürzesten ist %1 mit %2. Wiederholt werden %3: Die Route ist %4 + %2 = %5 lang.</source>
        <translation>The least is %1 with %2. Repeated: %3, so the route has length %4 + %2 = %5.</translation>
    </message>
    <message>
        <source>Nur Start und Ende haben ungeraden Grad: Ein Eulerweg zwischen ihnen geht jede Kante genau einmal, kürzer geht es nicht.</source>
        <translation>Only the start and the end have odd degree: an Euler path between them uses every edge exactly once; nothing shorter is possible.</translation>
    </message>
    <message>
        <source>Jeder Knoten hat geraden Grad: Ein Eulerkreis geht jede Kante genau einmal, kürzer geht es nicht.</source>
        <translation>Every node has even degree: an Euler circuit uses every edge exactly once; nothing shorter is possible.</translation>
    </message>
    <message>
        <source>Die wiederholten Kanten verbinden die zu paarenden Knoten paarweise, jedes Paar höchstens so kurz wie sein kürzester Weg. Von allen %1 Paarungen ist keine kürzer als %2 (%3); ebenso kurz und ebenso richtig: %4 und %5 weitere.</source>
        <translation>The repeated edges join the odd nodes in pairs, each pair at least as long as its shortest path. Of all %1 pairings none is less than %2 (%3); equally short and equally correct: %4 and %5 more.</translation>
    </message>
    <message>
        <source>Die wiederholten Kanten verbinden die zu paarenden Knoten paarweise, jedes Paar höchstens so kurz wie sein kürzester Weg. Von allen %1 Paarungen ist keine kürzer als %2 (%3); ebenso kurz und ebenso richtig: %4.</source>
        <translation>The repeated edges join the odd nodes in pairs, each pair at least as long as its shortest path. Of all %1 pairings none is less than %2 (%3); equally short and equally correct: %4.</translation>
    </message>
    <message>
        <source>Die wiederholten Kanten verbinden die zu paarenden Knoten paarweise, jedes Paar höchstens so kurz wie sein kürzester Weg. Von allen %1 Paarungen ist %2 die kürzeste (%3): Keine Route ist kürzer.</source>
        <translation>The repeated edges join the odd nodes in pairs, each pair at least as long as its shortest path. Of all %1 pairings %2 is the least (%3): no route is shorter.</translation>
    </message>
    <message>
        <source>Keine Kante wird wiederholt: Die kürzeste Route ist %1 lang: %2.</source>
        <translation>No edge is repeated: the shortest route has length %1: %2.</translation>
    </message>
    <message>
        <source>Beste Paarung %1, wiederholt: %2. Kürzeste Route, %3 + %4 = %5 lang: %6.</source>
        <translation>Best pairing %1, repeated: %2. Shortest route, length %3 + %4 = %5: %6.</translation>
    </message>
    <message>
        <source>Beste Paarung %1, wiederholt: %2. Kürzeste geschlossene Route, %3 + %4 = %5 lang: %6. Darf sie an einem anderen Knoten enden, bleibt %7%8 ungepaart: Länge %9.</source>
        <translation>Best pairing %1, repeated: %2. Shortest closed route, length %3 + %4 = %5: %6. If it may end at a different node, %7%8 stays unpaired: length %9.</translation>
    </message>
    <message>
        <source>Kante %1 der Liste (%2) endet an %3, das kein Knoten der Liste ist: Der Briefträger geht nur zwischen Knoten.</source>
        <translation>Edge %1 of the list (%2) ends at %3, which is not a node of the list: route inspection only walks between nodes.</translation>
    </message>
    <message>
        <source>Keine Route geht über alle Kanten: Sie zerfallen in %1 getrennte Teile (%2).</source>
        <translation>No route covers all edges: they fall into %1 separate parts (%2).</translation>
    </message>
    <message>
        <source>wiederholte Kante (zwei Nummern)</source>
        <translation>repeated edge (two numbers)</translation>
    </message>
    <message>
        <source>Kürzeste Route: Länge %1</source>
        <translation>Shortest route: length %1</translation>
    </message>
    <message>
        <source>Kürzeste geschlossene Route: Länge %1</source>
        <translation>Shortest closed route: length %1</translation>
    </message>
    <message>
        <source>Der Graph hat keine Kanten: Es gibt nichts abzugehen.</source>
        <translation>The graph has no edges: there is nothing to walk.</translation>
    </message>
    <message>
        <source>%1 liegt an keiner Kante: Eine Route über alle Kanten kann dort nicht beginnen oder enden.</source>
        <translation>%1 lies on no edge: a route over all edges cannot start or end there.</translation>
    </message>
    <message>
        <source>%1 Knoten sind zu paaren, das ergäbe %2 Paarungen: zu viele, um jede zu prüfen und zu zeigen. Der Briefträger paart höchstens %3 Knoten (945 Paarungen).</source>
        <translation>%1 nodes would have to be paired, giving %2 pairings: too many to check and show each one. Route inspection pairs at most %3 nodes (945 pairings).</translation>
    </message>
</context>
<context>
    <name>Datei</name>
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
    <message>
        <source>Die Datei ist in UTF-16 geschrieben; Graphen liest Graphdateien in UTF-8 oder Latin-1</source>
        <translation>The file is written in UTF-16; Graphen reads graph files in UTF-8 or Latin-1</translation>
    </message>
    <message>
        <source>Speichern Sie die Datei im Editor als UTF-8 und öffnen Sie sie dann noch einmal.</source>
        <translation>Save the file as UTF-8 in your editor and open it again.</translation>
    </message>
    <message>
        <source>Das ist keine Graphdatei: ihr erstes Megabyte nennt keine Anzahl der Knoten</source>
        <translation>This is not a graph file: its first megabyte names no node count</translation>
    </message>
    <message>
        <source>Eine Graphdatei beginnt mit der Anzahl der Knoten; hier stehen davor mehr als 1 MiB (1.048.576 Bytes) nur Leerzeichen, Steuerzeichen oder Nullbytes.</source>
        <translation>A graph file begins with the number of nodes; here it is preceded by more than 1 MiB (1,048,576 bytes) of nothing but spaces, control characters or null bytes.</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei ist kein gültiges UTF-8, obwohl die Datei mit der Kennung für UTF-8 (BOM) beginnt</source>
        <translation>Line %1 of the file is not valid UTF-8, although the file begins with the UTF-8 byte order mark (BOM)</translation>
    </message>
    <message>
        <source>Speichern Sie die Datei im Editor noch einmal als UTF-8 oder als Latin-1 (ISO 8859-1).</source>
        <translation>Save the file again in your editor as UTF-8 or as Latin-1 (ISO 8859-1).</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei enthält das Zeichen „%2“ (%3); Knoten können nur Zeichen aus Latin-1 (U+0000 bis U+00FF) als Namen haben</source>
        <translation>Line %1 of the file contains the character “%2” (%3); nodes can only be named by Latin-1 characters (U+0000 to U+00FF)</translation>
    </message>
    <message>
        <source>Die Datei ist in UTF-8 geschrieben und wird so gelesen.</source>
        <translation>The file is written in UTF-8 and is read as such.</translation>
    </message>
    <message>
        <source>Im Ordner »%1« lässt sich keine Datei »%2« anlegen (%3).</source>
        <translation>The folder “%1” does not allow creating a file “%2” (%3).</translation>
    </message>
    <message>
        <source>»%1« liegt in einem Dateisystem des Kerns (wie /proc oder /sys) und ist keine gewöhnliche Datei</source>
        <translation>“%1” lies in a kernel file system (like /proc or /sys) and is not a regular file</translation>
    </message>
    <message>
        <source>Geöffnet werden nur gewöhnliche Dateien: Was der Kern dort anbietet, hat keinen festen Inhalt, und sein Lesen kann nie enden.</source>
        <translation>Only regular files are opened: what the kernel offers there has no fixed content, and reading it may never end.</translation>
    </message>
    <message>
        <source>»%1« ist ein Blockgerät, etwa eine Festplatte; dorthin schreibt das Programm keine Datei.</source>
        <translation>“%1” is a block device, such as a hard disk; the program does not write a file there.</translation>
    </message>
    <message>
        <source>»%1« ist ein Socket; dorthin lässt sich keine Datei schreiben.</source>
        <translation>“%1” is a socket; no file can be written there.</translation>
    </message>
    <message>
        <source>»%1« ist keine gewöhnliche Datei, kein Gerät und keine Pipe; dorthin lässt sich keine Datei schreiben.</source>
        <translation>“%1” is not a regular file, device or pipe; no file can be written there.</translation>
    </message>
    <message>
        <source>»%1« hat %2 Sekunden lang keine Daten angenommen (%3): Das Programm, das daraus liest, liest nicht weiter.</source>
        <translation>“%1” accepted no data for %2 seconds (%3): the program reading from it has stopped reading.</translation>
    </message>
    <message>
        <source>Im Ordner »%1« (mit Sticky-Bit, wie /tmp) darf nur ihr Besitzer die Datei »%2« ersetzen, und an Ort und Stelle überschreiben ließ sie sich auch nicht</source>
        <translation>In the folder “%1” (with the sticky bit, like /tmp) only its owner may replace the file “%2”, and overwriting it in place failed too</translation>
    </message>
    <message>
        <source>»%1« liegt in einem Dateisystem des Kerns (wie /proc oder /sys); dorthin schreibt das Programm keine Datei.</source>
        <translation>“%1” lies in a kernel file system (like /proc or /sys); the program does not write a file there.</translation>
    </message>
    <message>
        <source>Wohin die Standardausgabe führt, ist kein Platz mehr frei (%1).</source>
        <translation>There is no space left where standard output leads (%1).</translation>
    </message>
    <message>
        <source>Das Programm, das die Standardausgabe las, hat sie geschlossen (%1).</source>
        <translation>The program reading standard output has closed it (%1).</translation>
    </message>
    <message>
        <source>Die Standardausgabe ist geschlossen (%1).</source>
        <translation>Standard output is closed (%1).</translation>
    </message>
    <message>
        <source>Beim Schreiben der Standardausgabe meldet das Gerät einen Ein-/Ausgabefehler (%1).</source>
        <translation>Writing standard output, the device reports an input/output error (%1).</translation>
    </message>
    <message>
        <source>Das Betriebssystem meldet beim Schreiben der Standardausgabe den Fehler %2 (%1).</source>
        <translation>Writing standard output, the operating system reports error %2 (%1).</translation>
    </message>
    <message>
        <source>Im Ordner »%1« gibt es mehrere Namen, die wie »%2« aussehen, weil sie Bytes enthalten, die kein UTF-8 sind</source>
        <translation>The folder “%1” holds several names that look like “%2”, because they contain bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>Öffnen Sie die Datei über die Befehlszeile oder benennen Sie sie um.</source>
        <translation>Open the file from the command line or rename it.</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid filename</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Ungültige Zahl</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>Zeile %1 nennt »%2« als Anzahl der Knoten; eine Anzahl kann nicht negativ sein.</source>
        <translation>Line %1 gives “%2” as the number of nodes; a number of nodes cannot be negative.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt »%2« als Anzahl der Kanten; eine Anzahl kann nicht negativ sein.</source>
        <translation>Line %1 gives “%2” as the number of edges; a number of edges cannot be negative.</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei: »%2« hat mehr als zwei Zeichen; nur %3 zählt</source>
        <translation>Line %1 of the file: “%2” has more than two characters; only %3 counts</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei: »%2«: hinter %3 stehen mehr als 1000 Zeichen; sie zählen nicht, und Speichern schreibt nur %3</source>
        <translation>Line %1 of the file: “%2”: more than 1000 characters follow %3; they do not count, and saving writes only %3</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei: »%2«: ein Gewicht hat höchstens drei Nachkommastellen; die Kante wiegt 1</source>
        <translation>Line %1 of the file: “%2”: a weight has at most three decimal places; the edge weighs 1</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei: »%2«: ein Gewicht hat höchstens den Betrag 1.000.000; die Kante wiegt 1</source>
        <translation>Line %1 of the file: “%2”: a weight is at most 1,000,000 in size; the edge weighs 1</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei: »%2«: »%4« ist keine Zahl, die ein Gewicht sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1</source>
        <translation>Line %1 of the file: “%2”: “%4” is not a number that can be a weight (such as 7, 2.5 or 2,5); the edge weighs 1</translation>
    </message>
    <message>
        <source>Knoten aus der Tabelle: %1</source>
        <translation>Nodes from the table: %1</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 nennt keinen Knoten</source>
        <translation>Line %1, column %2 names no node</translation>
    </message>
    <message>
        <source>Jeder Knoten braucht einen Namen, auch in der Kopfzeile.</source>
        <translation>Every node needs a name, in the header row too.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 nennt einen Knoten mit einem Steuerzeichen</source>
        <translation>Line %1, column %2 names a node with a control character</translation>
    </message>
    <message>
        <source>Ein Name besteht aus Buchstaben, Ziffern und Satzzeichen.</source>
        <translation>A name consists of letters, digits and punctuation.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt mit »%2« den %3. Knoten; ein Graph hat höchstens %4 Knoten</source>
        <translation>Line %1 names node number %3 with “%2”; a graph has at most %4 nodes</translation>
    </message>
    <message>
        <source>Verkleinern Sie die Tabelle auf höchstens %1 Knoten.</source>
        <translation>Reduce the table to at most %1 nodes.</translation>
    </message>
    <message>
        <source>Zeile %1 gibt die %2. Kante; ein Graph hat höchstens %3 Kanten</source>
        <translation>Line %1 gives edge number %2; a graph has at most %3 edges</translation>
    </message>
    <message>
        <source>Verkleinern Sie die Tabelle auf höchstens %1 Kanten.</source>
        <translation>Reduce the table to at most %1 edges.</translation>
    </message>
    <message>
        <source>Der Knoten »%1« steht zweimal im Kopf der Matrix (Zeile %2)</source>
        <translation>The node “%1” appears twice in the header of the matrix (line %2)</translation>
    </message>
    <message>
        <source>Jeder Knoten hat eine eigene Zeile und Spalte mit seinem Namen.</source>
        <translation>Every node has a row and a column of its own with its name.</translation>
    </message>
    <message>
        <source>Die Matrix hat %1 Knoten; ein Graph hat höchstens %2 Knoten</source>
        <translation>The matrix has %1 nodes; a graph has at most %2 nodes</translation>
    </message>
    <message>
        <source>Eine Matrix hat je Knoten eine Zeile und eine Spalte.</source>
        <translation>A matrix has one row and one column per node.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt den Knoten »%2«; an dieser Stelle nennt die Kopfzeile »%3«</source>
        <translation>Line %1 names the node “%2”; at this position the header row names “%3”</translation>
    </message>
    <message>
        <source>Zeile %1 nennt den Knoten »%2«, den die Kopfzeile nicht kennt</source>
        <translation>Line %1 names the node “%2”, which the header row does not know</translation>
    </message>
    <message>
        <source>Kopfzeile und erste Spalte nennen dieselben Knoten in derselben Reihenfolge.</source>
        <translation>The header row and the first column name the same nodes in the same order.</translation>
    </message>
    <message>
        <source>Die Matrix ist nicht symmetrisch: Zeile %1 gibt %2 – %3 den Eintrag »%4«, Zeile %5 gibt %3 – %2 aber »%6«</source>
        <translation>The matrix is not symmetric: line %1 gives %2 – %3 the entry “%4”, but line %5 gives %3 – %2 “%6”</translation>
    </message>
    <message>
        <source>Graphen liest die Matrix eines ungerichteten Graphen: jede Kante steht in ihrer Zeile und ihrer Spalte mit demselben Eintrag, oder nur in einem Dreieck, dessen Gegenstück leer ist.</source>
        <translation>Graphen reads the matrix of an undirected graph: every edge stands in its row and its column with the same entry, or in one triangle only, whose counterpart is empty.</translation>
    </message>
    <message>
        <source>Zeile %1 der Kantenliste hat %2 Zellen; eine Kante hat zwei Knoten und wahlweise ein Gewicht</source>
        <translation>Line %1 of the edge list has %2 cells; an edge has two nodes and optionally a weight</translation>
    </message>
    <message>
        <source>Trennt das Komma die Zellen, steht ein Dezimalkomma in Anführungszeichen (&quot;2,5&quot;); oder trennen Sie mit Semikolon oder Tabulator.</source>
        <translation>Where commas separate the cells, a decimal comma goes in quotation marks (&quot;2,5&quot;); or separate with semicolons or tabs.</translation>
    </message>
    <message>
        <source>Eine Matrix hat so viele Zeilen wie Spalten (ohne Kopf), alle gleich lang; eine Kantenliste je Zeile »von,nach« oder »von,nach,Gewicht«.</source>
        <translation>A matrix has as many rows as columns (without header), all of the same length; an edge list has “from,to” or “from,to,weight” on each line.</translation>
    </message>
    <message>
        <source>Zeile %1 nennt als Gewicht »%2«; das ist keine Zahl</source>
        <translation>Line %1 gives “%2” as the weight; that is not a number</translation>
    </message>
    <message>
        <source>Ein Gewicht ist eine Zahl mit Komma oder Punkt und höchstens drei Nachkommastellen, etwa 7 oder 2,5.</source>
        <translation>A weight is a number with a comma or point and at most three decimal places, such as 7 or 2.5.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 der Matrix enthält »%3«; das ist keine Zahl</source>
        <translation>Line %1, column %2 of the matrix holds “%3”; that is not a number</translation>
    </message>
    <message>
        <source>Im Inneren einer Matrix steht je Zelle eine Zahl, »-« oder nichts; Namen stehen nur in der ersten Zeile und Spalte.</source>
        <translation>Inside a matrix every cell holds a number, “-” or nothing; names stand only in the first row and column.</translation>
    </message>
    <message>
        <source>Die Tabelle ist weder eine Matrix noch eine Kantenliste</source>
        <translation>The table is neither a matrix nor an edge list</translation>
    </message>
    <message>
        <source>Zeile %1 der Tabelle hat %2 Zellen, Zeile %3 aber %4</source>
        <translation>Line %1 of the table has %2 cells, but line %3 has %4</translation>
    </message>
    <message>
        <source>In einer Matrix sind alle Zeilen gleich lang; eine leere Zelle heißt keine Kante.</source>
        <translation>In a matrix all rows have the same length; an empty cell means no edge.</translation>
    </message>
    <message>
        <source>Die Tabelle ist größer als %1 KiB</source>
        <translation>The table is larger than %1 KiB</translation>
    </message>
    <message>
        <source>Eine Matrix oder Kantenliste eines Graphen mit höchstens %1 Knoten und %2 Kanten ist weit kleiner; ist es die richtige Datei?</source>
        <translation>A matrix or edge list of a graph with at most %1 nodes and %2 edges is far smaller; is it the right file?</translation>
    </message>
    <message>
        <source>Die Tabelle ist leer</source>
        <translation>The table is empty</translation>
    </message>
    <message>
        <source>Eine Matrix oder eine Kantenliste hat mindestens eine Zeile.</source>
        <translation>A matrix or an edge list has at least one line.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 der Tabelle ist länger als %3 Bytes</source>
        <translation>Line %1, column %2 of the table is longer than %3 bytes</translation>
    </message>
    <message>
        <source>Eine Zelle nennt einen Knoten oder ein Gewicht; so lang ist keines von beiden.</source>
        <translation>A cell names a node or a weight; neither is that long.</translation>
    </message>
    <message>
        <source>Die Tabelle hat bei Zeile %1 mehr als %2 Zeilen mit Inhalt</source>
        <translation>At line %1 the table has more than %2 lines with content</translation>
    </message>
    <message>
        <source>Zeile %1 der Tabelle hat mehr als %2 Zellen</source>
        <translation>Line %1 of the table has more than %2 cells</translation>
    </message>
    <message>
        <source>So viele Knoten und Kanten fasst ein Graph nicht; eine Matrix hat eine Zeile je Knoten, eine Kantenliste eine Zeile je Kante.</source>
        <translation>A graph does not hold that many nodes and edges; a matrix has one line per node, an edge list one line per edge.</translation>
    </message>
    <message>
        <source>In Zeile %1, Spalte %2 der Tabelle schließt kein Anführungszeichen</source>
        <translation>In line %1, column %2 of the table a quotation mark is not closed</translation>
    </message>
    <message>
        <source>Eine Zelle in Anführungszeichen endet mit einem zweiten, noch in derselben Zeile; ein Anführungszeichen darin wird verdoppelt (&quot;&quot;).</source>
        <translation>A cell in quotation marks ends with a second one on the same line; a quotation mark inside it is doubled (&quot;&quot;).</translation>
    </message>
    <message>
        <source>Die Tabelle nennt keinen Knoten</source>
        <translation>The table names no node</translation>
    </message>
    <message>
        <source>Unter der Überschrift fehlen die Zeilen der Kanten oder der Matrix.</source>
        <translation>Below the heading, the rows of the edges or of the matrix are missing.</translation>
    </message>
</context>
<context>
    <name>Dijkstra</name>
    <message>
        <source>Knoten</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Vorgänger</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>Kante vom Vorgänger</source>
        <translation>Edge from the predecessor</translation>
    </message>
    <message>
        <source>Start bei %1: %1 hat die Distanz 0, alle anderen Knoten ∞ (noch nicht erreicht).</source>
        <translation>Start at %1: %1 has distance 0, all other nodes ∞ (not reached yet).</translation>
    </message>
    <message>
        <source>%1 ist fertig: Distanz 0, der Start.</source>
        <translation>%1 is final: distance 0, the start.</translation>
    </message>
    <message>
        <source>%1 ist fertig: kleinste vorläufige Distanz %2, über %3.</source>
        <translation>%1 is final: smallest tentative distance %2, via %3.</translation>
    </message>
    <message>
        <source>Kürzeste Wege ab %1 (Distanz und Vorgänger): %2.</source>
        <translation>Shortest paths from %1 (distance and predecessor): %2.</translation>
    </message>
    <message>
        <source>Kürzeste Wege ab %1 (Distanz und Vorgänger): %2. Nicht erreichbar: %3.</source>
        <translation>Shortest paths from %1 (distance and predecessor): %2. Not reachable: %3.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Weg nach %2. Kürzeste Wege ab %1 (Distanz und Vorgänger): %3. Nicht erreichbar: %4.</source>
        <translation>There is no path from %1 to %2. Shortest paths from %1 (distance and predecessor): %3. Not reachable: %4.</translation>
    </message>
    <message>
        <source>Kürzester Weg von %1 nach %2: %3, Länge %4. Alle kürzesten Wege ab %1 (Distanz und Vorgänger): %5.</source>
        <translation>Shortest path from %1 to %2: %3, length %4. All shortest paths from %1 (distance and predecessor): %5.</translation>
    </message>
    <message>
        <source>Kürzester Weg von %1 nach %2: %3, Länge %4. Alle kürzesten Wege ab %1 (Distanz und Vorgänger): %5. Nicht erreichbar: %6.</source>
        <translation>Shortest path from %1 to %2: %3, length %4. All shortest paths from %1 (distance and predecessor): %5. Not reachable: %6.</translation>
    </message>
    <message>
        <source>Kürzeste Wege ab %1</source>
        <translation>Shortest paths from %1</translation>
    </message>
    <message>
        <source>Kein Weg von %1 nach %2</source>
        <translation>No path from %1 to %2</translation>
    </message>
    <message>
        <source>Kürzester Weg von %1 nach %2: Länge %3</source>
        <translation>Shortest path from %1 to %2: length %3</translation>
    </message>
    <message>
        <source>kürzester Weg</source>
        <translation>shortest path</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: es gibt keinen Start.</source>
        <translation>The graph has no nodes: there is no start.</translation>
    </message>
    <message>
        <source>Kein Knoten hat mehr eine vorläufige Distanz: alle sind fertig.</source>
        <translation>No node has a tentative distance any more: all are final.</translation>
    </message>
    <message>
        <source>Kein Knoten hat mehr eine vorläufige Distanz. Nicht erreichbar, Distanz ∞: %1.</source>
        <translation>No node has a tentative distance any more. Not reachable, distance ∞: %1.</translation>
    </message>
    <message>
        <source>Start und Ziel sind beide %1: der Weg hat die Länge 0.</source>
        <translation>Start and target are both %1: the path has length 0.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Weg nach %2; von %1 aus ist überhaupt kein anderer Knoten erreichbar.</source>
        <translation>There is no path from %1 to %2; no other node at all can be reached from %1.</translation>
    </message>
    <message>
        <source>%1 ist der einzige Knoten: Distanz 0.</source>
        <translation>%1 is the only node: distance 0.</translation>
    </message>
    <message>
        <source>Von %1 aus ist kein anderer Knoten erreichbar. Nicht erreichbar: %2.</source>
        <translation>No other node can be reached from %1. Not reachable: %2.</translation>
    </message>
    <message>
        <source>%1 bleibt %2, denn %3 + %4 = %5 ist nicht kürzer (über %6 mit %7).</source>
        <translation>%1 stays %2, because %3 + %4 = %5 is not shorter (via %6, edge %7).</translation>
    </message>
    <message>
        <source>%1: %2 statt %3, denn %4 + %5 = %2 ist kürzer (über %6 mit %7).</source>
        <translation>%1: %2 instead of %3, because %4 + %5 = %2 is shorter (via %6, edge %7).</translation>
    </message>
    <message>
        <source>Je Runde eine Spalte; durchgestrichen: später kürzer; im Kasten: fertig.</source>
        <translation>One column per round; crossed out: shorter later; boxed: final.</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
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
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« hat ein negatives Gewicht; Analysen mit Gewichten lehnen den Graphen ab</source>
        <translation>Line %1 of the list of edges: “%2” has a negative weight; analyses with weights refuse the graph</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten: Das Zeichen %2 kann Graphen nicht speichern; erlaubt sind Buchstaben, Ziffern, Umlaute und die üblichen Satzzeichen</source>
        <translation>Line %1 of the node list: Graphen cannot save the character %2; allowed are letters, digits, umlauts and the usual punctuation marks</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: Das Zeichen %2 kann Graphen nicht speichern; erlaubt sind Buchstaben, Ziffern, Umlaute und die üblichen Satzzeichen</source>
        <translation>Line %1 of the edge list: Graphen cannot save the character %2; allowed are letters, digits, umlauts and the usual punctuation marks</translation>
    </message>
    <message>
        <source>Knotennamen sind Zeichen aus Latin-1 (U+0000 bis U+00FF); %2 ist %3.</source>
        <translation>Node names are Latin-1 characters (U+0000 to U+00FF); %2 is %3.</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2« hat nur ein Zeichen; das zweite Ende fehlt; es zählt als das Zeichen mit dem Code 0</source>
        <translation>Line %1 of the edge list: “%2” has only one character; the second end is missing; it counts as the character with code 0</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Knoten enthält das Steuerzeichen %2 (Wagenrücklauf); eine Graphdatei kann es nicht halten, darum kann es kein Knotenname sein</source>
        <translation>Line %1 of the list of nodes contains the control character %2 (carriage return); a graph file cannot hold it, so it cannot be a node name</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten enthält das Steuerzeichen %2 (Wagenrücklauf); eine Graphdatei kann es nicht halten, darum kann es kein Knotenname sein</source>
        <translation>Line %1 of the list of edges contains the control character %2 (carriage return); a graph file cannot hold it, so it cannot be a node name</translation>
    </message>
    <message>
        <source>Es kommt meist mit eingefügtem Text aus einem anderen Programm; löschen Sie es oder tippen Sie die Zeile neu.</source>
        <translation>It usually comes with text pasted from another program; delete it or type the line again.</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: hinter %3 stehen mehr als 1000 Zeichen; sie zählen nicht, und Speichern schreibt nur %3</source>
        <translation>Line %1 of the list of edges: “%2”: more than 1000 characters follow %3; they do not count, and saving writes only %3</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: hinter %3 steht das Steuerzeichen %4, das eine Graphdatei nicht halten kann; was dort steht, zählt nicht, und Speichern schreibt nur %3</source>
        <translation>Line %1 of the list of edges: “%2”: %3 is followed by the control character %4, which a graph file cannot hold; what follows does not count, and saving writes only %3</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: ein Gewicht hat höchstens drei Nachkommastellen; die Kante wiegt 1</source>
        <translation>Line %1 of the list of edges: “%2”: a weight has at most three decimal places; the edge weighs 1</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: ein Gewicht hat höchstens den Betrag 1.000.000; die Kante wiegt 1</source>
        <translation>Line %1 of the list of edges: “%2”: a weight is at most 1,000,000 in size; the edge weighs 1</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste der Kanten: »%2«: »%4« ist keine Zahl, die ein Gewicht sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1</source>
        <translation>Line %1 of the list of edges: “%2”: “%4” is not a number that can be a weight (such as 7, 2.5 or 2,5); the edge weighs 1</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>graphen: Die Einstellungen »%1« sind keine gewöhnliche Datei (oder größer als 1 MiB); Graphen liest und schreibt sie darum nicht.</source>
        <translation>graphen: The settings “%1” are not a regular file (or larger than 1 MiB); Graphen therefore neither reads nor writes them.</translation>
    </message>
</context>
<context>
    <name>Floyd</name>
    <message>
        <source>Links die Distanzen, rechts die Routen (der erste Knoten auf dem Weg); im Kasten: in diesem Durchgang kürzer.</source>
        <translation>Left the distances, right the routes (the first node on the way); boxed: shorter in this iteration.</translation>
    </message>
    <message>
        <source>Anfang: In der Distanztabelle steht je Paar das Gewicht der leichtesten Kante, ∞ ohne Kante; in der Routentabelle steht in jeder Zelle der Knoten ihrer Spalte.</source>
        <translation>Start: the distance table holds for each pair the weight of the lightest edge, ∞ where there is no edge; each cell of the route table holds the node of its column.</translation>
    </message>
    <message>
        <source>Durchgang %1 über %2: Jede Zelle prüft, ob der Weg über %2 kürzer ist. Zeile und Spalte von %2 bleiben, wie sie sind.</source>
        <translation>Iteration %1, via %2: each cell checks whether the way via %2 is shorter. The row and column of %2 stay as they are.</translation>
    </message>
    <message>
        <source>Von %1 nach %2 über %3: %4 + %5 = %6 ist kürzer als %7. Die Route von %1 nach %2 beginnt jetzt wie die nach %3, mit %8.</source>
        <translation>From %1 to %2 via %3: %4 + %5 = %6 is less than %7. The route from %1 to %2 now starts like the one to %3, with %8.</translation>
    </message>
    <message>
        <source>Der Durchgang über %1 ändert keine Zelle.</source>
        <translation>The iteration via %1 changes no cell.</translation>
    </message>
    <message>
        <source>neue kürzeste Route</source>
        <translation>new shortest route</translation>
    </message>
    <message>
        <source>Start und Ziel sind beide %1: Die Route hat die Länge 0.</source>
        <translation>Start and target are both %1: the route has length 0.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Weg nach %2: In der Distanztabelle steht ∞.</source>
        <translation>There is no path from %1 to %2: the distance table shows ∞.</translation>
    </message>
    <message>
        <source>Kürzeste Route von %1 nach %2, aus der Routentabelle gelesen: %3, Länge %4.</source>
        <translation>Shortest route from %1 to %2, read from the route table: %3, length %4.</translation>
    </message>
    <message>
        <source>Von %1 aus ist kein anderer Knoten erreichbar.</source>
        <translation>No other node can be reached from %1.</translation>
    </message>
    <message>
        <source>%1 ist der einzige Knoten.</source>
        <translation>%1 is the only node.</translation>
    </message>
    <message>
        <source>Kürzeste Entfernungen ab %1, mit der Route aus der Routentabelle: %2.</source>
        <translation>Least distances from %1, with the route from the route table: %2.</translation>
    </message>
    <message>
        <source>Kürzeste Entfernungen ab %1, mit der Route aus der Routentabelle: %2. Nicht erreichbar: %3.</source>
        <translation>Least distances from %1, with the route from the route table: %2. Not reachable: %3.</translation>
    </message>
    <message>
        <source>Nach dem letzten Durchgang: links die kürzesten Entfernungen, rechts die Routen (der erste Knoten auf dem Weg).</source>
        <translation>After the last iteration: left the least distances, right the routes (the first node on the way).</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Kürzeste Entfernungen (Floyd), Routen ab %1</source>
        <translation>Least distances (Floyd), routes from %1</translation>
    </message>
    <message>
        <source>Kante einer Route ab dem Start</source>
        <translation>edge of a route from the start</translation>
    </message>
    <message>
        <source>Kein Weg von %1 nach %2</source>
        <translation>No path from %1 to %2</translation>
    </message>
    <message>
        <source>Route von %1 nach %2: Länge %3</source>
        <translation>Route from %1 to %2: length %3</translation>
    </message>
    <message>
        <source>Kante der Route</source>
        <translation>edge of the route</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Die Tafel ist leer.</source>
        <translation>The graph has no nodes: the table is empty.</translation>
    </message>
    <message>
        <source>Nach dem Durchgang über einen Knoten steht in jeder Zelle der kürzeste Weg, der zwischendurch nur Knoten benutzt, die schon an der Reihe waren. Nach dem letzten Durchgang (über %1) darf jeder Knoten dazwischen liegen: Jede Zelle ist die kürzeste Entfernung.</source>
        <translation>After the iteration via a node, each cell holds the shortest path that passes only through nodes whose iteration has been done. After the last iteration (via %1) any node may lie in between: every cell is the least distance.</translation>
    </message>
    <message>
        <source>Distanz</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 der Routentabelle: %3 (%4), das Ziel ist erreicht.</source>
        <translation>Row %1, column %2 of the route table: %3 (%4), the target is reached.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 der Routentabelle: %3, also zuerst nach %3 (%4).</source>
        <translation>Row %1, column %2 of the route table: %3, so go to %3 next (%4).</translation>
    </message>
</context>
<context>
    <name>Gewichte</name>
    <message>
        <source>Kante %1 der Liste (%2) hat das negative Gewicht %3; mit Gewichten rechnet das Programm nur ab 0</source>
        <translation>Edge %1 of the list (%2) has the negative weight %3; the program computes with weights from 0 only</translation>
    </message>
    <message>
        <source>Gewichte sind hier Längen oder Kosten und nie negativ. Ändern Sie das Gewicht in der Liste der Kanten.</source>
        <translation>Weights here are lengths or costs and never negative. Change the weight in the list of edges.</translation>
    </message>
</context>
<context>
    <name>Gewichtsmatrix</name>
    <message>
        <source>Alle Einträge beginnen mit „–“: keine Kante. Jede Kantenzeile trägt ihr Gewicht bei ihren beiden Knoten ein, in beiden Richtungen; steht dort schon ein Gewicht, bleibt das leichtere.</source>
        <translation>All entries start as “–”: no edge. Each edge line enters its weight at its two nodes, in both directions; if a weight is already there, the lighter one stays.</translation>
    </message>
    <message>
        <source>Kante %1 trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste.</source>
        <translation>Edge %1 enters nothing: not every end is a node in the list.</translation>
    </message>
    <message>
        <source>Kante %1 ist leichter als %4: Bei %3 steht jetzt %2, denn von Mehrfachkanten zählt die leichteste.</source>
        <translation>Edge %1 is lighter than %4: %2 now stands at %3, because of parallel edges the lightest counts.</translation>
    </message>
    <message>
        <source>Kante %1 (%2) ändert nichts: Bei %3 steht schon %4, nicht schwerer.</source>
        <translation>Edge %1 (%2) changes nothing: %4 already stands at %3 and is not heavier.</translation>
    </message>
    <message>
        <source>Kante %1 trägt %2 bei %3 ein.</source>
        <translation>Edge %1 enters %2 at %3.</translation>
    </message>
    <message>
        <source>schon eingetragen</source>
        <translation>already entered</translation>
    </message>
    <message>
        <source>Kante in der Matrix</source>
        <translation>Edge in the matrix</translation>
    </message>
    <message>
        <source>Alle Kantenzeilen sind eingetragen; wo „–“ bleibt, verbindet keine Kante die beiden Knoten.</source>
        <translation>All edge lines are entered; where “–” remains, no edge joins the two nodes.</translation>
    </message>
    <message>
        <source>Alle Einträge beginnen mit „–“: kein Pfeil. Jeder Pfeil trägt sein Gewicht in der Zeile des Knotens ein, von dem er ausgeht, und in der Spalte des Knotens, zu dem er führt; steht dort schon ein Gewicht, bleibt das leichtere.</source>
        <translation>All entries start as “–”: no arc. Every arc enters its weight in the row of the node it starts from and the column of the node it leads to; if a weight is there already, the lighter one stays.</translation>
    </message>
</context>
<context>
    <name>Gitter</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, veraltet</source>
        <translation>%1, out of date</translation>
    </message>
    <message>
        <source>keine Kante</source>
        <translation>no edge</translation>
    </message>
</context>
<context>
    <name>Graphdatei</name>
    <message>
        <source>Der Block „Gerichtet“ der Datei ist beschädigt: hinter seiner Schlüsselzeile steht „%1“. Der Graph ist darum ungerichtet geöffnet; ist er gerichtet gemeint, schalten Sie „gerichtet“ ein.</source>
        <translation>The file’s “Gerichtet” block is damaged: its key line is followed by “%1”. The graph has therefore been opened as undirected; if it is meant to be directed, switch “directed” on.</translation>
    </message>
</context>
<context>
    <name>Hintergrundrechnung</name>
    <message>
        <source>Suche von %1</source>
        <translation>Search for %1</translation>
    </message>
    <message>
        <source>Die Suche läuft</source>
        <translation>The search is running</translation>
    </message>
    <message>
        <source>Suche abbrechen</source>
        <translation>Cancel search</translation>
    </message>
</context>
<context>
    <name>Kruskal</name>
    <message>
        <source>Die Kanten nach Gewicht, bei gleichem in der Folge der Liste: %1. Zu Beginn ist jeder Knoten ein Teil für sich.</source>
        <translation>The edges by weight, equal weights in the order of the list: %1. At the start every node is a part of its own.</translation>
    </message>
    <message>
        <source>%1 nicht: eine Schlinge schlösse immer einen Kreis.</source>
        <translation>%1 no: a loop would always close a cycle.</translation>
    </message>
    <message>
        <source>%1 nicht: schlösse den Kreis %2.</source>
        <translation>%1 no: it would close the cycle %2.</translation>
    </message>
    <message>
        <source>%1 kommt dazu: sie verbindet %2 mit %3.</source>
        <translation>%1 is added: it joins %2 with %3.</translation>
    </message>
    <message>
        <source>Fertig mit %1 Kanten und dem Gewicht %2: Alle Knoten eines Teils hängen zusammen, die übrigen Kanten braucht es nicht mehr.</source>
        <translation>Done with %1 edges and the weight %2: all nodes of each part are connected, the remaining edges are no longer needed.</translation>
    </message>
    <message>
        <source>Alle Kanten sind angesehen: fertig mit %1 Kanten und dem Gewicht %2.</source>
        <translation>All edges have been looked at: done with %1 edges and the weight %2.</translation>
    </message>
    <message>
        <source>Teile: %1</source>
        <translation>Parts: %1</translation>
    </message>
    <message>
        <source>Minimaler Spannbaum nach Kruskal: Gewicht %1</source>
        <translation>Minimum spanning tree by Kruskal: weight %1</translation>
    </message>
</context>
<context>
    <name>Prim</name>
    <message>
        <source>Start bei %1: %1 ist der erste Knoten im Baum.</source>
        <translation>Start at %1: %1 is the first node in the tree.</translation>
    </message>
    <message>
        <source>Keine Kante führt mehr aus dem Baum heraus, doch %1 ist noch nicht verbunden: neuer Baum ab %1, dem ersten Knoten außerhalb.</source>
        <translation>No edge leaves the tree any more, but %1 is not connected yet: a new tree from %1, the first node outside.</translation>
    </message>
    <message>
        <source>Leichteste Kante aus dem Baum heraus: %1; %2 kommt dazu.</source>
        <translation>Lightest edge leaving the tree: %1; %2 is added.</translation>
    </message>
    <message>
        <source>Alle Knoten sind im Baum: fertig mit %1 Kanten und dem Gewicht %2.</source>
        <translation>All nodes are in the tree: done with %1 edges and the weight %2.</translation>
    </message>
    <message>
        <source>Im Baum: %1</source>
        <translation>In the tree: %1</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: es gibt keinen Start.</source>
        <translation>The graph has no nodes: there is no start.</translation>
    </message>
    <message>
        <source>Minimaler Spannbaum nach Prim ab %1: Gewicht %2</source>
        <translation>Minimum spanning tree by Prim from %1: weight %2</translation>
    </message>
    <message>
        <source>Zur Wahl standen, leichteste zuerst: %1</source>
        <translation>The choice was among, lightest first: %1</translation>
    </message>
    <message>
        <source>Kanten aus dem Baum heraus, leichteste zuerst: %1</source>
        <translation>Edges leaving the tree, lightest first: %1</translation>
    </message>
</context>
<context>
    <name>Schrittausgabe</name>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Begründung: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>Die Schritte ließen sich nicht ausgeben</source>
        <translation>The steps could not be written out</translation>
    </message>
</context>
<context>
    <name>Schritte</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kante %1 setzt %2 auf 1, dazu %3 Einträge freier Plätze: Deren Leerzeichen passt zur Kante; das Gitter zeigt sie nicht.</source>
        <translation>Edge %1 sets %2 to 1, plus %3 entries of empty slots: their space character matches the edge; the grid does not show them.</translation>
    </message>
    <message>
        <source>Schlinge %1 setzt %2 auf der Diagonale auf 1.</source>
        <translation>Loop %1 sets %2 on the diagonal to 1.</translation>
    </message>
    <message>
        <source>Kante %1 setzt %2 auf 1.</source>
        <translation>Edge %1 sets %2 to 1.</translation>
    </message>
    <message>
        <source>Kante %1 ändert im Gitter nichts: Bei %2 steht schon 1. Dazu setzt sie %3 Einträge freier Plätze auf 1, die das Gitter nicht zeigt.</source>
        <translation>Edge %1 changes nothing in the grid: %2 is already 1. It also sets %3 entries of empty slots to 1, which the grid does not show.</translation>
    </message>
    <message>
        <source>Kante %1 ist eine Mehrfachkante und ändert nichts: Bei %2 steht schon 1; die Matrix zählt keine Kanten.</source>
        <translation>Edge %1 is a parallel edge and changes nothing: %2 is already 1; the matrix does not count edges.</translation>
    </message>
    <message>
        <source>Kante %1 trägt ins Gitter nichts ein: Nicht jedes Ende ist ein Knoten der Liste (fehlend: %2). Ihr Leerzeichen passt aber zu freien Plätzen: %3 Einträge, die das Gitter nicht zeigt, werden 1.</source>
        <translation>Edge %1 enters nothing in the grid: not every end is a node in the list (missing: %2). But its space character matches empty slots: %3 entries that the grid does not show become 1.</translation>
    </message>
    <message>
        <source>Kante %1 trägt nichts ein: Nicht jedes Ende ist ein Knoten der Liste (fehlend: %2).</source>
        <translation>Edge %1 enters nothing: not every end is a node in the list (missing: %2).</translation>
    </message>
    <message>
        <source>Alle Einträge beginnen mit 0. Jede Kantenzeile setzt die Einträge ihrer beiden Knoten auf 1, in beiden Richtungen.</source>
        <translation>All entries start at 0. Each edge line sets the entries of its two nodes to 1, in both directions.</translation>
    </message>
    <message>
        <source>schon eingetragen</source>
        <translation>already entered</translation>
    </message>
    <message>
        <source>Alle Kantenzeilen sind eingetragen; jeder andere Eintrag bleibt 0. Das Gitter zeigt die Zeilen und Spalten der Knoten der Liste.</source>
        <translation>All edge lines have been entered; every other entry stays 0. The grid shows the rows and columns of the nodes in the list.</translation>
    </message>
    <message>
        <source>Prüfe Existenz: Schritt %1 von %2</source>
        <translation>Check Existence: step %1 of %2</translation>
    </message>
    <message>
        <source>Eulerkreis: Schritt %1 von %2</source>
        <translation>Euler circuit: step %1 of %2</translation>
    </message>
    <message>
        <source>Eulerweg: Schritt %1 von %2</source>
        <translation>Euler path: step %1 of %2</translation>
    </message>
    <message>
        <source>Adjazenzmatrix: Schritt %1 von %2</source>
        <translation>Adjacency matrix: step %1 of %2</translation>
    </message>
    <message>
        <source>Tiefensuche: Schritt %1 von %2</source>
        <translation>Depth-first search: step %1 of %2</translation>
    </message>
    <message>
        <source>Breitensuche: Schritt %1 von %2</source>
        <translation>Breadth-first search: step %1 of %2</translation>
    </message>
    <message>
        <source>Hamilton: Schritt %1 von %2</source>
        <translation>Hamiltonian circuit: step %1 of %2</translation>
    </message>
    <message>
        <source>Der Weg beginnt beim ersten Knoten, %1. Von den freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste.</source>
        <translation>The path begins at the first node, %1. Of the unused edges at the current node, it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Der erste Knoten hat keine Kante; der Weg beginnt bei %1, dem ersten Knoten mit einer. Von den freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste.</source>
        <translation>The first node has no edge; the path begins at %1, the first node that has one. Of the unused edges at the current node, it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Kein Knoten der Liste hat eine Kante; der Weg beginnt am ersten Ende der ersten Kante, %1. Von den freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste.</source>
        <translation>No node in the list has an edge; the path begins at the first end of the first edge, %1. Of the unused edges at the current node, it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Von %1 über %2 nach %3.</source>
        <translation>From %1 via %2 to %3.</translation>
    </message>
    <message>
        <source>Sackgasse: An %1 ist keine Kante mehr frei.</source>
        <translation>Dead end: there is no unused edge left at %1.</translation>
    </message>
    <message>
        <source>Auch an %1 ist keine Kante frei.</source>
        <translation>There is no unused edge at %1 either.</translation>
    </message>
    <message>
        <source>Drehen: Der erste Schritt %1 rückt ans Ende, der Weg steht jetzt in %2.</source>
        <translation>Rotate: the first step %1 moves to the end; the path is now at %2.</translation>
    </message>
    <message>
        <source>benutzte Kante</source>
        <translation>used edge</translation>
    </message>
    <message>
        <source>Weg: %1</source>
        <translation>Path: %1</translation>
    </message>
    <message>
        <source>Freie Kanten: %1</source>
        <translation>Unused edges: %1</translation>
    </message>
    <message>
        <source>Aktueller Knoten: %1</source>
        <translation>Current node: %1</translation>
    </message>
    <message>
        <source>Der Graph hat keine Kanten: Der Weg bleibt leer.</source>
        <translation>The graph has no edges: the path stays empty.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: Alle Knoten haben geraden Grad, und alle Kanten hängen zusammen, also gibt es einen Eulerkreis.</source>
        <translation>First the check: all nodes have even degree, and all edges are connected, so there is an Euler circuit.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: Es gibt keinen Eulerkreis (die Begründung steht am Ende), also baut das Programm keinen Weg.</source>
        <translation>First the check: there is no Euler circuit (the reason is given at the end), so the program does not build a path.</translation>
    </message>
    <message>
        <source>Alle Kanten sind benutzt: Der Eulerkreis ist fertig.</source>
        <translation>All edges are used: the Euler circuit is complete.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: Es gibt keinen Eulerweg (die Begründung steht am Ende), also baut das Programm keinen.</source>
        <translation>First the check: there is no Euler path (the reason is given at the end), so the program does not build one.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: Genau %1 und %2 haben ungeraden Grad, und alle Kanten hängen zusammen, also gibt es einen Eulerweg von %1 nach %2.</source>
        <translation>First the check: exactly %1 and %2 have odd degree, and all edges are connected, so there is an Euler path from %1 to %2.</translation>
    </message>
    <message>
        <source>Gedacht kommt eine Hilfskante von %2 nach %1 dazu und steht als erster Schritt im Weg: So haben alle Knoten geraden Grad, und es geht weiter wie beim Eulerkreis. Der Weg steht in %1; von den freien Kanten nimmt er jeweils die letzte der Liste.</source>
        <translation>Imagine a helper edge from %2 to %1 being added as the first step of the path: then all nodes have even degree, and it continues as for the Euler circuit. The path is at %1; of the unused edges it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Alle Kanten sind benutzt. Die Hilfskante %1 fällt weg: Der Eulerweg beginnt hinter ihr in %2 und endet vor ihr in %3.</source>
        <translation>All edges are used. The helper edge %1 is dropped: the Euler path begins after it at %2 and ends before it at %3.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Kanten: Es gibt nichts zu prüfen, der leere Weg zählt als Eulerkreis.</source>
        <translation>The graph has no edges: there is nothing to check, and the empty path counts as an Euler circuit.</translation>
    </message>
    <message>
        <source>%1 hat Grad %2: ungerade. Jede Schlinge zählt zweimal.</source>
        <translation>%1 has degree %2: odd. Each loop counts twice.</translation>
    </message>
    <message>
        <source>%1 hat Grad %2: gerade. Jede Schlinge zählt zweimal.</source>
        <translation>%1 has degree %2: even. Each loop counts twice.</translation>
    </message>
    <message>
        <source>%1 hat Grad %2: ungerade.</source>
        <translation>%1 has degree %2: odd.</translation>
    </message>
    <message>
        <source>%1 hat Grad %2: gerade.</source>
        <translation>%1 has degree %2: even.</translation>
    </message>
    <message>
        <source>Das lose Kantenende %1 (kein Knoten der Liste) hat Grad %2: ungerade.</source>
        <translation>The dangling edge end %1 (not a node in the list) has degree %2: odd.</translation>
    </message>
    <message>
        <source>Das lose Kantenende %1 (kein Knoten der Liste) hat Grad %2: gerade.</source>
        <translation>The dangling edge end %1 (not a node in the list) has degree %2: even.</translation>
    </message>
    <message>
        <source>gezählte Kante</source>
        <translation>counted edge</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Degrees: %1</translation>
    </message>
    <message>
        <source>Alle Kanten hängen zusammen: %1.</source>
        <translation>All edges are connected: %1.</translation>
    </message>
    <message>
        <source>Die Kanten zerfallen in %1 getrennte Teile: %2.</source>
        <translation>The edges fall into %1 separate parts: %2.</translation>
    </message>
    <message>
        <source>Teile: %1</source>
        <translation>Parts: %1</translation>
    </message>
    <message>
        <source>Alle Knoten sind besucht, aber keine Kante führt von %1 zurück nach %2.</source>
        <translation>All nodes are visited, but no edge leads from %1 back to %2.</translation>
    </message>
    <message>
        <source>Sackgasse in %1: kein unbesuchter Nachbar.</source>
        <translation>Dead end at %1: no unvisited neighbour.</translation>
    </message>
    <message>
        <source>Zurück bis %1, dann über %2 nach %3.</source>
        <translation>Back to %1, then via %2 to %3.</translation>
    </message>
    <message>
        <source>Weg der Suche</source>
        <translation>Path of the search</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: Die Suche beginnt gar nicht.</source>
        <translation>The graph has no nodes: the search does not even begin.</translation>
    </message>
    <message>
        <source>Hier endet die Aufzeichnung nach %1 Schritten; %2 weitere Schritte liefen wie beschrieben, ohne einzeln gezeigt zu werden.</source>
        <translation>The record ends here after %1 steps; %2 further steps ran as described without being shown one by one.</translation>
    </message>
    <message>
        <source>Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht und liegt oben auf dem Stapel.</source>
        <translation>From %1 via %2 to %3: tree edge. %3 is now visited and lies on top of the stack.</translation>
    </message>
    <message>
        <source>%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen: zurück zu %2.</source>
        <translation>%1 has no unvisited neighbour left and is taken off the stack: back to %2.</translation>
    </message>
    <message>
        <source>%1 hat keinen unbesuchten Nachbarn mehr und wird vom Stapel genommen; der Stapel ist leer, der Baum ab %1 ist fertig.</source>
        <translation>%1 has no unvisited neighbour left and is taken off the stack; the stack is empty, and the tree from %1 is complete.</translation>
    </message>
    <message>
        <source>%1 kommt vorn aus der Schlange; seine Nachbarn werden der Reihe nach angesehen.</source>
        <translation>%1 leaves the front of the queue; its neighbours are looked at in turn.</translation>
    </message>
    <message>
        <source>Von %1 über %2 nach %3: Baumkante. %3 ist jetzt besucht und kommt hinten in die Schlange.</source>
        <translation>From %1 via %2 to %3: tree edge. %3 is now visited and joins the back of the queue.</translation>
    </message>
    <message>
        <source>Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 ist besucht und kommt auf den Stapel.</source>
        <translation>New tree from %1, the first unvisited node: %1 is visited and goes onto the stack.</translation>
    </message>
    <message>
        <source>Neuer Baum ab %1, dem ersten unbesuchten Knoten: %1 ist besucht und kommt in die Schlange.</source>
        <translation>New tree from %1, the first unvisited node: %1 is visited and joins the queue.</translation>
    </message>
    <message>
        <source>Die Schlinge %2 an %1 führt zu %1 selbst, schon besucht: übergangen.</source>
        <translation>The loop %2 at %1 leads back to %1 itself, already visited: skipped.</translation>
    </message>
    <message>
        <source>Von %1 aus führt %2 zu %3, schon besucht: übergangen.</source>
        <translation>From %1, %2 leads to %3, already visited: skipped.</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: nichts zu tun.</source>
        <translation>The graph has no nodes: nothing to do.</translation>
    </message>
    <message>
        <source>Alle Knoten sind besucht. Baumkanten in ihrer Folge: %1.</source>
        <translation>All nodes are visited. Tree edges in their order: %1.</translation>
    </message>
    <message>
        <source>Baumkante</source>
        <translation>Tree edge</translation>
    </message>
    <message>
        <source>Stapel (unten … oben): %1</source>
        <translation>Stack (bottom … top): %1</translation>
    </message>
    <message>
        <source>Schlange (vorn … hinten): %1</source>
        <translation>Queue (front … back): %1</translation>
    </message>
    <message>
        <source>Besucht: %1</source>
        <translation>Visited: %1</translation>
    </message>
    <message>
        <source>Baumkanten: %1</source>
        <translation>Tree edges: %1</translation>
    </message>
    <message>
        <source>Die Liste hat keine Knoten; der erste Platz ist frei, und sein Leerzeichen passt zu einer Kante. Der Weg beginnt dort, bei %1. Von den freien Kanten am aktuellen Knoten nimmt er jeweils die letzte der Liste.</source>
        <translation>The list has no nodes; the first slot is empty, and its space character matches an edge. The path begins there, at %1. Of the unused edges at the current node, it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Die Suche beginnt bei %1, dem ersten Knoten. Sie nimmt die Nachbarn von der höchsten Stelle der Liste abwärts und hört beim ersten Kreis auf: Es ist der, den das Programm zeigt. Einen Weg, der zu keinem Kreis mehr führen kann, schneidet sie ab.</source>
        <translation>The search begins at %1, the first node. It takes the neighbours from the highest position in the list downwards and stops at the first circuit: that is the one the program shows. It cuts off any path that can no longer lead to a circuit.</translation>
    </message>
    <message>
        <source>Kreis gefunden: %1. Weil die Suche die Nachbarn von der höchsten Stelle abwärts nimmt, ist er der erste in dieser Folge; die Suche endet hier.</source>
        <translation>Circuit found: %1. Since the search takes the neighbours from the highest position downwards, it is the first in this order; the search ends here.</translation>
    </message>
    <message>
        <source>Abgeschnitten: Mit denselben besuchten Knoten (%1) stand die Suche schon einmal in %2, auf einem anderen Weg; von dort führte keiner zum Kreis, und der Rest ist derselbe.</source>
        <translation>Cut off: with the same visited nodes (%1) the search has already been at %2 before, on another path; from there none led to a circuit, and what remains is the same.</translation>
    </message>
    <message>
        <source>Abgeschnitten: Keiner der unbesuchten Knoten (%1) ist Nachbar von %2; der Weg käme nicht zum Start zurück.</source>
        <translation>Cut off: none of the unvisited nodes (%1) is a neighbour of %2; the path could not return to the start.</translation>
    </message>
    <message>
        <source>Abgeschnitten: %1 ist noch unbesucht, hat aber nur noch einen freien Nachbarn (unbesucht oder ein Ende des Wegs): %2. Ein Kreis braucht an %1 zwei.</source>
        <translation>Cut off: %1 is still unvisited but has only one free neighbour left (unvisited or an end of the path): %2. A circuit needs two at %1.</translation>
    </message>
    <message>
        <source>Abgeschnitten: %1 hat nur noch die beiden Enden des Wegs, %2 und %3, als freie Nachbarn. Der Kreis schlösse sich über %1, bevor er %4 erreicht.</source>
        <translation>Cut off: %1 has only the two ends of the path, %2 and %3, as free neighbours left. The circuit would close through %1 before it reaches %4.</translation>
    </message>
    <message>
        <source>Abgeschnitten: %1 haben je nur noch zwei freie Nachbarn, darunter %2, und müssten im Kreis alle an %2 hängen. %2 ist aber ein Ende des Wegs und hat nur noch eine Kante frei.</source>
        <translation>Cut off: %1 each have only two free neighbours left, one of them %2, so in the circuit they would all have to be joined to %2. But %2 is an end of the path and has only one edge left free.</translation>
    </message>
    <message>
        <source>Abgeschnitten: %1 haben je nur noch zwei freie Nachbarn, darunter %2, und müssten im Kreis alle an %2 hängen. Im Kreis hat %2 aber nur zwei Kanten.</source>
        <translation>Cut off: %1 each have only two free neighbours left, one of them %2, so in the circuit they would all have to be joined to %2. But %2 has only two edges in the circuit.</translation>
    </message>
    <message>
        <source>Abgeschnitten: %1 sind untereinander nicht verbunden und brauchen im Kreis zusammen %2 Kanten zu ihren freien Nachbarn %3. Die tragen aber höchstens %4: ein unbesuchter Knoten zwei, ein Ende des Wegs eine.</source>
        <translation>Cut off: %1 are not joined to each other and together need %2 edges in the circuit to their free neighbours %3. But these can carry at most %4: an unvisited node two, an end of the path one.</translation>
    </message>
    <message>
        <source>Abgeschnitten: Die unbesuchten Knoten zerfallen in %1 getrennte Teile: %2. Der Rest des Kreises müsste sie in einem Zug durchlaufen.</source>
        <translation>Cut off: the unvisited nodes fall into %1 separate parts: %2. The rest of the circuit would have to run through them in one go.</translation>
    </message>
    <message>
        <source>Hier endet die Aufzeichnung der Einzelschritte. Danach prüfte die Suche noch %1 weitere Wege und schnitt %2 weitere ab; insgesamt %3 Wege, %4 davon abgeschnitten.</source>
        <translation>The record of single steps ends here. After that, the search checked %1 more paths and cut off %2 more; %3 paths altogether, %4 of them cut off.</translation>
    </message>
    <message>
        <source>Damit steht ohne Suche fest: Es gibt keinen Hamiltonkreis.</source>
        <translation>So it is clear without a search: there is no Hamiltonian circuit.</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: %1 Wege ab %2 geprüft, %3 davon abgeschnitten. Gezeigt wird der Kreis, den sie zuerst gefunden hat: %4.</source>
        <translation>The search is finished: %1 paths from %2 checked, %3 of them cut off. Shown is the circuit it found first: %4.</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: %1 Wege ab %2 geprüft, %3 davon abgeschnitten, kein Kreis gefunden.</source>
        <translation>The search is finished: %1 paths from %2 checked, %3 of them cut off, no circuit found.</translation>
    </message>
    <message>
        <source>Vor der Suche: %1 hat keinen Nachbarn; ein Hamiltonkreis braucht an jedem Knoten zwei verschiedene.</source>
        <translation>Before the search: %1 has no neighbour; a Hamiltonian circuit needs two different ones at every node.</translation>
    </message>
    <message>
        <source>Vor der Suche: %1 hat nur einen Nachbarn, %2; ein Hamiltonkreis braucht an jedem Knoten zwei verschiedene.</source>
        <translation>Before the search: %1 has only one neighbour, %2; a Hamiltonian circuit needs two different ones at every node.</translation>
    </message>
    <message>
        <source>Vor der Suche: Der Graph zerfällt in %1 getrennte Teile: %2; ein Hamiltonkreis müsste alle Knoten verbinden.</source>
        <translation>Before the search: the graph falls into %1 separate parts: %2; a Hamiltonian circuit would have to connect all nodes.</translation>
    </message>
    <message>
        <source>Vor der Suche: Ohne %1 zerfällt der Graph in %2 Teile: %3; ohne einen seiner Knoten bliebe von einem Hamiltonkreis ein Weg durch alle übrigen.</source>
        <translation>Before the search: without %1, the graph falls into %2 parts: %3; without one of its nodes, a Hamiltonian circuit would leave a path through all the others.</translation>
    </message>
    <message>
        <source>Vor der Suche: Ohne %1 und %2 zerfällt der Graph in %3 Teile: %4; von einem Hamiltonkreis blieben ohne die beiden höchstens zwei Wege.</source>
        <translation>Before the search: without %1 and %2, the graph falls into %3 parts: %4; without these two, a Hamiltonian circuit would leave at most two paths.</translation>
    </message>
    <message>
        <source>Vor der Suche: Ohne %1 zerfällt der Graph in %2 Teile: %3; von einem Hamiltonkreis blieben ohne diese %4 Knoten höchstens %4 Wege.</source>
        <translation>Before the search: without %1, the graph falls into %2 parts: %3; without these %4 nodes, a Hamiltonian circuit would leave at most %4 paths.</translation>
    </message>
    <message>
        <source>Vor der Suche: Jede Kante zwischen zwei verschiedenen Knoten verbindet die Seiten %1 und %2, und die sind ungleich groß (%3 und %4); ein Hamiltonkreis wechselt bei jedem Schritt die Seite.</source>
        <translation>Before the search: every edge between two different nodes joins the sides %1 and %2, and they differ in size (%3 and %4); a Hamiltonian circuit changes side at every step.</translation>
    </message>
    <message>
        <source>Vor der Suche: %1 haben je nur zwei Nachbarn, darunter %2; ein Hamiltonkreis müsste alle ihre Kanten nehmen, also %3 an %2. Im Kreis hat %2 aber nur zwei.</source>
        <translation>Before the search: %1 each have only two neighbours, one of them %2; a Hamiltonian circuit would have to take all their edges, that is %3 at %2. But %2 has only two in the circuit.</translation>
    </message>
    <message>
        <source>Vor der Suche: %1 haben je nur zwei Nachbarn; ein Hamiltonkreis müsste beide Kanten jedes von ihnen nehmen. Diese schließen aber schon den Kreis %2, der %3 auslässt.</source>
        <translation>Before the search: %1 each have only two neighbours; a Hamiltonian circuit would have to take both edges of each of them. But these already close the circuit %2, which leaves out %3.</translation>
    </message>
    <message>
        <source>Vor der Suche: %1 sind untereinander nicht verbunden und brauchen im Kreis zusammen %2 Kanten zu ihren Nachbarn %3. Die tragen aber höchstens %4, denn jeder Knoten hat im Kreis nur zwei Kanten.</source>
        <translation>Before the search: %1 are not joined to each other and together need %2 edges in the circuit to their neighbours %3. But these can carry at most %4, since every node has only two edges in the circuit.</translation>
    </message>
    <message>
        <source>Unbesucht: %1</source>
        <translation>Unvisited: %1</translation>
    </message>
    <message>
        <source>Geprüfte Wege: %1, abgeschnitten: %2</source>
        <translation>Paths checked: %1, cut off: %2</translation>
    </message>
    <message>
        <source>Adjazenzliste: Schritt %1 von %2</source>
        <translation>Adjacency list: step %1 of %2</translation>
    </message>
    <message>
        <source>Dijkstra: Schritt %1 von %2</source>
        <translation>Dijkstra: step %1 of %2</translation>
    </message>
    <message>
        <source>Gewichtsmatrix: Schritt %1 von %2</source>
        <translation>Weight matrix: step %1 of %2</translation>
    </message>
    <message>
        <source>Kruskal: Schritt %1 von %2</source>
        <translation>Kruskal: step %1 of %2</translation>
    </message>
    <message>
        <source>Prim: Schritt %1 von %2</source>
        <translation>Prim: step %1 of %2</translation>
    </message>
    <message>
        <source>Knoten</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Nachbarn</source>
        <translation>Neighbours</translation>
    </message>
    <message>
        <source>Welsh–Powell</source>
        <translation>Welsh–Powell</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>im Bild</source>
        <translation>in picture</translation>
    </message>
    <message>
        <source>Farbe %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
    <message>
        <source>Färbung: Schritt %1 von %2</source>
        <translation>Colouring: step %1 of %2</translation>
    </message>
    <message>
        <source>%1 ist eine Schlinge: Sie verbindet %2 mit sich selbst. Benachbarte Knoten brauchen verschiedene Farben, %2 müsste also anders gefärbt sein als %2 selbst.</source>
        <translation>%1 is a loop: it joins %2 to itself. Adjacent nodes need different colours, so %2 would have to be coloured differently from itself.</translation>
    </message>
    <message>
        <source>Welsh–Powell ordnet die Knoten nach der Zahl ihrer Nachbarn, absteigend, bei Gleichstand in der Folge der Liste: %1. Mehrfachkanten zählen dabei einmal.</source>
        <translation>Welsh–Powell orders the nodes by their number of neighbours, descending, ties in the order of the list: %1. Parallel edges count once.</translation>
    </message>
    <message>
        <source>Farbe %2: %1 ist der erste ungefärbte Knoten der Reihe und bekommt Farbe %2.</source>
        <translation>Colour %2: %1 is the first uncoloured node in the order and gets colour %2.</translation>
    </message>
    <message>
        <source>%1 hat keinen Nachbarn mit Farbe %2 und bekommt sie auch.</source>
        <translation>%1 has no neighbour with colour %2 and gets it too.</translation>
    </message>
    <message>
        <source>%1 bekommt Farbe %2 nicht: Sein Nachbar %3 hat sie schon.</source>
        <translation>%1 does not get colour %2: its neighbour %3 already has it.</translation>
    </message>
    <message>
        <source>Welsh–Powell ist fertig: Alle Knoten haben Farbe 1, denn keine Kante verbindet zwei von ihnen.</source>
        <translation>Welsh–Powell is finished: all nodes have colour 1, because no edge joins two of them.</translation>
    </message>
    <message>
        <source>Welsh–Powell ist fertig: %1 Farben. Weniger gehen nicht (siehe Begründung); Welsh–Powell hat hier die kleinste Zahl gefunden.</source>
        <translation>Welsh–Powell is finished: %1 colours. Fewer will not do (see the reason); here Welsh–Powell has found the smallest number.</translation>
    </message>
    <message>
        <source>Welsh–Powell ist fertig: %1 Farben. Weniger als %2 gehen sicher nicht; ob es mit weniger als %1 geht, klärt eine vollständige Suche ab %2 Farben.</source>
        <translation>Welsh–Powell is finished: %1 colours. Fewer than %2 will certainly not do; a complete search starting with %2 colours settles whether fewer than %1 will.</translation>
    </message>
    <message>
        <source>Geht es mit %1 Farben? Die Suche färbt die Knoten in derselben Reihe und probiert jede Möglichkeit durch (%2 Suchschritte): Bei jeder tragen zwei Nachbarn dieselbe Farbe. Mit %1 Farben geht es nicht.</source>
        <translation>Will %1 colours do? The search colours the nodes in the same order and tries every possibility (%2 search steps): in each, two neighbours have the same colour. %1 colours will not do.</translation>
    </message>
    <message>
        <source>Geht es mit %1 Farben? Die Suche färbt die Knoten in derselben Reihe und findet nach %2 Suchschritten eine Färbung mit %1 Farben (im Bild).</source>
        <translation>Will %1 colours do? The search colours the nodes in the same order and after %2 search steps finds a colouring with %1 colours (in the picture).</translation>
    </message>
    <message>
        <source>Brücken: %1</source>
        <translation>Bridges: %1</translation>
    </message>
    <message>
        <source>Schnittknoten: %1</source>
        <translation>Cut nodes: %1</translation>
    </message>
    <message>
        <source>Zusammenhang: Schritt %1 von %2</source>
        <translation>Connectivity: step %1 of %2</translation>
    </message>
    <message>
        <source>Neuer Teil ab %1, dem ersten unentdeckten Knoten: Entdeckt(%1) = Low(%1) = %2.</source>
        <translation>New part from %1, the first undiscovered node: Discovered(%1) = Low(%1) = %2.</translation>
    </message>
    <message>
        <source>Von %1 über %2 nach %3: Baumkante. Entdeckt(%3) = Low(%3) = %4.</source>
        <translation>From %1 via %2 to %3: tree edge. Discovered(%3) = Low(%3) = %4.</translation>
    </message>
    <message>
        <source>Eine zweite Kante %2 führt von %1 zurück zu seinem Vorgänger %3 mit Entdeckt(%3) = %4: Low(%1) sinkt von %5 auf %6.</source>
        <translation>A second edge %2 leads from %1 back to its predecessor %3 with Discovered(%3) = %4: Low(%1) drops from %5 to %6.</translation>
    </message>
    <message>
        <source>Eine zweite Kante %2 führt von %1 zurück zu seinem Vorgänger %3 mit Entdeckt(%3) = %4: Low(%1) bleibt %5.</source>
        <translation>A second edge %2 leads from %1 back to its predecessor %3 with Discovered(%3) = %4: Low(%1) stays %5.</translation>
    </message>
    <message>
        <source>%2 führt von %1 zurück zum schon entdeckten %3 mit Entdeckt(%3) = %4: Low(%1) sinkt von %5 auf %6.</source>
        <translation>%2 leads from %1 back to the already discovered %3 with Discovered(%3) = %4: Low(%1) drops from %5 to %6.</translation>
    </message>
    <message>
        <source>%2 führt von %1 zurück zum schon entdeckten %3 mit Entdeckt(%3) = %4: Low(%1) bleibt %5.</source>
        <translation>%2 leads from %1 back to the already discovered %3 with Discovered(%3) = %4: Low(%1) stays %5.</translation>
    </message>
    <message>
        <source>%1 ist fertig mit Low(%1) = %2. Zurück bei %3: Low(%3) sinkt von %4 auf %2.</source>
        <translation>%1 is finished with Low(%1) = %2. Back at %3: Low(%3) drops from %4 to %2.</translation>
    </message>
    <message>
        <source>%1 ist fertig mit Low(%1) = %2. Zurück bei %3: Low(%3) bleibt %4.</source>
        <translation>%1 is finished with Low(%1) = %2. Back at %3: Low(%3) stays %4.</translation>
    </message>
    <message>
        <source>Low(%1) = %2 &gt; Entdeckt(%3) = %5: Aus dem Teilbaum ab %1 führt außer %6 keine Kante zu %3 oder weiter zurück. %6 ist eine Brücke: Ohne %6 zerfällt der Graph in %7.</source>
        <translation>Low(%1) = %2 &gt; Discovered(%3) = %5: apart from %6, no edge leads from the subtree below %1 to %3 or further back. %6 is a bridge: without %6 the graph falls into %7.</translation>
    </message>
    <message>
        <source>Low(%1) = %2 &gt; Entdeckt(%3) = %5: Aus dem Teilbaum ab %1 führt außer %6 keine Kante zu %3 oder weiter zurück. %6 ist eine Brücke: Ohne %6 zerfällt ihr Teil in %7.</source>
        <translation>Low(%1) = %2 &gt; Discovered(%3) = %5: apart from %6, no edge leads from the subtree below %1 to %3 or further back. %6 is a bridge: without %6 its part falls into %7.</translation>
    </message>
    <message>
        <source>Low(%1) = %2 ≥ Entdeckt(%3) = %5: Aus dem Teilbaum ab %1 führt keine Kante an %3 vorbei weiter zurück. %3 ist ein Schnittknoten: Ohne %3 zerfällt der Graph in %6.</source>
        <translation>Low(%1) = %2 ≥ Discovered(%3) = %5: no edge leads from the subtree below %1 past %3 further back. %3 is a cut node: without %3 the graph falls into %6.</translation>
    </message>
    <message>
        <source>Low(%1) = %2 ≥ Entdeckt(%3) = %5: Aus dem Teilbaum ab %1 führt keine Kante an %3 vorbei weiter zurück. %3 ist ein Schnittknoten: Ohne %3 zerfällt sein Teil in %6.</source>
        <translation>Low(%1) = %2 ≥ Discovered(%3) = %5: no edge leads from the subtree below %1 past %3 further back. %3 is a cut node: without %3 its part falls into %6.</translation>
    </message>
    <message>
        <source>Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat höchstens ein Kind im Baum und ist darum kein Schnittknoten.</source>
        <translation>The part from %1 is finished: %2. The root %1 has at most one child in the tree and is therefore not a cut node.</translation>
    </message>
    <message>
        <source>Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat %3 Kinder im Baum, und zwischen ihren Teilbäumen gibt es keine Kante: %1 ist ein Schnittknoten. Ohne %1 zerfällt der Graph in %4.</source>
        <translation>The part from %1 is finished: %2. The root %1 has %3 children in the tree, and there is no edge between their subtrees: %1 is a cut node. Without %1 the graph falls into %4.</translation>
    </message>
    <message>
        <source>Der Teil ab %1 ist fertig: %2. Die Wurzel %1 hat %3 Kinder im Baum, und zwischen ihren Teilbäumen gibt es keine Kante: %1 ist ein Schnittknoten. Ohne %1 zerfällt sein Teil in %4.</source>
        <translation>The part from %1 is finished: %2. The root %1 has %3 children in the tree, and there is no edge between their subtrees: %1 is a cut node. Without %1 its part falls into %4.</translation>
    </message>
    <message>
        <source>Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen auf mehreren Plätzen steht; Low prüft nur einzelne Linien. Ohne %1 hängt ihr Teil noch zusammen: %1 ist keine Brücke.</source>
        <translation>The edge %1 has several lines in the picture because a character stands in several slots; Low only checks single lines. Without %1 its part is still connected: %1 is not a bridge.</translation>
    </message>
    <message>
        <source>Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen auf mehreren Plätzen steht; Low prüft nur einzelne Linien. %1 ist eine Brücke: Ohne %1 zerfällt der Graph in %2.</source>
        <translation>The edge %1 has several lines in the picture because a character stands in several slots; Low only checks single lines. %1 is a bridge: without %1 the graph falls into %2.</translation>
    </message>
    <message>
        <source>Die Kante %1 hat im Bild mehrere Linien, weil ein Zeichen auf mehreren Plätzen steht; Low prüft nur einzelne Linien. %1 ist eine Brücke: Ohne %1 zerfällt ihr Teil in %2.</source>
        <translation>The edge %1 has several lines in the picture because a character stands in several slots; Low only checks single lines. %1 is a bridge: without %1 its part falls into %2.</translation>
    </message>
    <message>
        <source>Weg der Suche: %1</source>
        <translation>Path of the search: %1</translation>
    </message>
    <message>
        <source>Entdeckt</source>
        <translation>Discovered</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Vorgänger</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: %1 Wege ab %2 geprüft, kein Kreis gefunden.</source>
        <translation>The search is finished: %1 paths from %2 checked, no circuit found.</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: 1 Weg ab %1 geprüft, kein Kreis gefunden.</source>
        <translation>The search is finished: 1 path from %1 checked, no circuit found.</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: 1 Weg ab %1 geprüft. Gezeigt wird der Kreis, den sie gefunden hat: %2.</source>
        <translation>The search is finished: 1 path from %1 checked. Shown is the circuit it found: %2.</translation>
    </message>
    <message>
        <source>Die Suche ist fertig: %1 Wege ab %2 geprüft. Gezeigt wird der Kreis, den sie zuerst gefunden hat: %3.</source>
        <translation>The search is finished: %1 paths from %2 checked. Shown is the circuit it found first: %3.</translation>
    </message>
    <message>
        <source>Seite 1: %1</source>
        <translation>Side 1: %1</translation>
    </message>
    <message>
        <source>Seite 2: %1</source>
        <translation>Side 2: %1</translation>
    </message>
    <message>
        <source>%1 hat noch keine Seite und kommt auf Seite 1.</source>
        <translation>%1 has no side yet and goes to side 1.</translation>
    </message>
    <message>
        <source>Die Nachbarn von %1 ohne Seite kommen auf Seite %2: %3.</source>
        <translation>The neighbours of %1 without a side go to side %2: %3.</translation>
    </message>
    <message>
        <source>Alle Nachbarn von %1 liegen schon auf Seite %2.</source>
        <translation>All neighbours of %1 already lie on side %2.</translation>
    </message>
    <message>
        <source>%1 und %2 sind benachbart und liegen beide auf Seite %3: Diese Kante wechselt die Seite nicht.</source>
        <translation>%1 and %2 are neighbours and both lie on side %3: this edge does not change sides.</translation>
    </message>
    <message>
        <source>Zweiteilung: Schritt %1 von %2</source>
        <translation>Bipartite: step %1 of %2</translation>
    </message>
    <message>
        <source>Alle Einträge beginnen mit 0. Jeder Pfeil setzt einen Eintrag auf 1: in der Zeile des Knotens, von dem er ausgeht, und der Spalte des Knotens, zu dem er führt.</source>
        <translation>All entries start as 0. Every arc sets one entry to 1: in the row of the node it starts from and the column of the node it leads to.</translation>
    </message>
    <message>
        <source>Der Weg beginnt beim ersten Knoten, %1. Von den freien Pfeilen, die vom aktuellen Knoten ausgehen, nimmt er jeweils den letzten der Liste.</source>
        <translation>The path starts at the first node, %1. Of the free arcs leaving the current node it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Der erste Knoten hat keinen Pfeil; der Weg beginnt bei %1, dem ersten Knoten mit einem. Von den freien Pfeilen, die vom aktuellen Knoten ausgehen, nimmt er jeweils den letzten der Liste.</source>
        <translation>The first node has no arc; the path starts at %1, the first node with one. Of the free arcs leaving the current node it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: An jedem Knoten enden so viele Pfeile, wie dort beginnen, und alle Pfeile hängen zusammen, also gibt es einen Eulerkreis.</source>
        <translation>First the check: at every node as many arcs end as start there, and all arcs hang together, so there is an Euler circuit.</translation>
    </message>
    <message>
        <source>Zuerst die Prüfung: Bei %1 beginnt ein Pfeil mehr, als dort endet, bei %2 endet einer mehr, überall sonst gleich viele, und alle Pfeile hängen zusammen, also gibt es einen Eulerweg von %1 nach %2.</source>
        <translation>First the check: at %1 one more arc starts than ends, at %2 one more ends, everywhere else the numbers are equal, and all arcs hang together, so there is an Euler path from %1 to %2.</translation>
    </message>
    <message>
        <source>Gedacht kommt ein Hilfspfeil von %2 nach %1 dazu und steht als erster Schritt im Weg: So enden an jedem Knoten so viele Pfeile, wie beginnen, und es geht weiter wie beim Eulerkreis. Der Weg steht in %1; von den freien Pfeilen, die vom aktuellen Knoten ausgehen, nimmt er jeweils den letzten der Liste.</source>
        <translation>An imaginary helper arc from %2 to %1 is added as the first step of the path: now as many arcs end as start at every node, and it goes on as for the Euler circuit. The path is at %1; of the free arcs leaving the current node it always takes the last one in the list.</translation>
    </message>
    <message>
        <source>Sackgasse: Von %1 geht kein freier Pfeil mehr aus.</source>
        <translation>Dead end: no free arc leaves %1 any more.</translation>
    </message>
    <message>
        <source>Auch von %1 geht kein freier Pfeil aus.</source>
        <translation>No free arc leaves %1 either.</translation>
    </message>
    <message>
        <source>Alle Pfeile sind benutzt: Der Eulerkreis ist fertig.</source>
        <translation>All arcs are used: the Euler circuit is complete.</translation>
    </message>
    <message>
        <source>Alle Pfeile sind benutzt. Der Hilfspfeil %1 fällt weg: Der Eulerweg beginnt hinter ihm in %2 und endet vor ihm in %3.</source>
        <translation>All arcs are used. The helper arc %1 is dropped: the Euler path starts after it at %2 and ends before it at %3.</translation>
    </message>
    <message>
        <source>Freie Pfeile: %1</source>
        <translation>Free arcs: %1</translation>
    </message>
    <message>
        <source>Das lose Kantenende %1 (kein Knoten der Liste): Eingangsgrad %2, Ausgangsgrad %3 – verschieden.</source>
        <translation>The loose edge end %1 (not a node of the list): in-degree %2, out-degree %3 – different.</translation>
    </message>
    <message>
        <source>Das lose Kantenende %1 (kein Knoten der Liste): Eingangsgrad %2, Ausgangsgrad %3 – gleich.</source>
        <translation>The loose edge end %1 (not a node of the list): in-degree %2, out-degree %3 – equal.</translation>
    </message>
    <message>
        <source>%1: Eingangsgrad %2, Ausgangsgrad %3 – verschieden.</source>
        <translation>%1: in-degree %2, out-degree %3 – different.</translation>
    </message>
    <message>
        <source>%1: Eingangsgrad %2, Ausgangsgrad %3 – gleich.</source>
        <translation>%1: in-degree %2, out-degree %3 – equal.</translation>
    </message>
    <message>
        <source>gezählter Pfeil</source>
        <translation>counted arc</translation>
    </message>
    <message>
        <source>Alle Pfeile hängen zusammen: %2.</source>
        <translation>All arcs hang together: %2.</translation>
    </message>
    <message>
        <source>Die Pfeile zerfallen in %1 getrennte Teile: %2; aus einem Teil führt kein Pfeil in einen anderen.</source>
        <translation>The arcs fall into %1 separate parts: %2; no arc leads from one part into another.</translation>
    </message>
    <message>
        <source>Pfeil des Wegs</source>
        <translation>Arc of the path</translation>
    </message>
    <message>
        <source>Alle Knoten sind besucht, und der Pfeil %1 führt zurück nach %2: ein Hamiltonkreis.</source>
        <translation>All nodes are visited, and the arc %1 leads back to %2: a Hamiltonian circuit.</translation>
    </message>
    <message>
        <source>Alle Knoten sind besucht, aber von %1 führt kein Pfeil zurück nach %2.</source>
        <translation>All nodes are visited, but no arc leads from %1 back to %2.</translation>
    </message>
    <message>
        <source>Dieser Weg führt zu keinem Kreis: Zu %1 führt kein Pfeil mehr von einem unbesuchten Knoten oder von %2.</source>
        <translation>This path leads to no circuit: no arc leads to %1 any more from an unvisited node or from %2.</translation>
    </message>
    <message>
        <source>Dieser Weg führt zu keinem Kreis: Von %1 führt kein Pfeil mehr zu einem unbesuchten Knoten oder nach %2.</source>
        <translation>This path leads to no circuit: no arc leads from %1 any more to an unvisited node or to %2.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Pfeil zu einem unbesuchten Knoten.</source>
        <translation>No arc leads from %1 to an unvisited node.</translation>
    </message>
    <message>
        <source>Schon vor der Suche steht fest, dass es keinen Hamiltonkreis gibt (der Grund steht am Ende).</source>
        <translation>Even before the search it is clear that there is no Hamiltonian circuit (the reason is at the end).</translation>
    </message>
    <message>
        <source>Die Suche beginnt bei %1 und geht den Pfeilen nach; von jedem Knoten nimmt sie die Nachfolger in der Folge der Liste.</source>
        <translation>The search starts at %1 and follows the arcs; from every node it takes the successors in the order of the list.</translation>
    </message>
    <message>
        <source>Die Suche hört beim ersten Kreis auf; sie hat dafür %1 Wege betreten.</source>
        <translation>The search stops at the first circuit; it entered %1 paths to find it.</translation>
    </message>
    <message>
        <source>Jeder Weg ab %2 ist geprüft (%1 Wege): Keiner besucht alle Knoten und kehrt zurück.</source>
        <translation>Every path from %2 is checked (%1 paths): none visits all nodes and returns.</translation>
    </message>
    <message>
        <source>Tarjan: Eine Tiefensuche entlang der Pfeile gibt jedem Knoten eine Entdeckungsnummer und legt ihn auf den Stapel. Low ist die kleinste Nummer, die er über Pfeile zu Knoten erreicht, die noch auf dem Stapel liegen. Ist Low gleich seiner Nummer, bildet alles bis zu ihm auf dem Stapel eine starke Komponente.</source>
        <translation>Tarjan: a depth-first search along the arcs gives every node a discovery number and puts it on the stack. Low is the smallest number it reaches along arcs to nodes still on the stack. If low equals its number, everything on the stack down to it forms a strongly connected component.</translation>
    </message>
    <message>
        <source>%1 ist noch unentdeckt: eine Suche beginnt dort, %1 bekommt die Nummer %2 und kommt auf den Stapel.</source>
        <translation>%1 is not discovered yet: a search starts there, %1 gets the number %2 and goes on the stack.</translation>
    </message>
    <message>
        <source>Von %1 über %2 nach %3: %3 bekommt die Nummer %4 und kommt auf den Stapel.</source>
        <translation>From %1 via %2 to %3: %3 gets the number %4 and goes on the stack.</translation>
    </message>
    <message>
        <source>Zurück von %1 nach %2: Low von %2 wird %3, das Low von %1.</source>
        <translation>Back from %1 to %2: low of %2 becomes %3, the low of %1.</translation>
    </message>
    <message>
        <source>Zurück von %1 nach %2: Low von %2 bleibt %3.</source>
        <translation>Back from %1 to %2: low of %2 stays %3.</translation>
    </message>
    <message>
        <source>Der Pfeil %1 führt zu %2, das noch auf dem Stapel liegt: Low von %3 wird %4.</source>
        <translation>The arc %1 leads to %2, which is still on the stack: low of %3 becomes %4.</translation>
    </message>
    <message>
        <source>Der Pfeil %1 führt zu %2, das noch auf dem Stapel liegt: Low von %3 bleibt %4.</source>
        <translation>The arc %1 leads to %2, which is still on the stack: low of %3 stays %4.</translation>
    </message>
    <message>
        <source>Der Pfeil %1 führt zu %2, das schon zu einer fertigen Komponente gehört: übergangen.</source>
        <translation>The arc %1 leads to %2, which already belongs to a finished component: skipped.</translation>
    </message>
    <message>
        <source>Low von %1 ist gleich seiner Nummer %2: Vom Stapel bis %1 kommt die starke Komponente %3.</source>
        <translation>Low of %1 equals its number %2: from the stack down to %1 comes the strongly connected component %3.</translation>
    </message>
    <message>
        <source>angesehener Pfeil</source>
        <translation>arc looked at</translation>
    </message>
    <message>
        <source>auf dem Stapel</source>
        <translation>on the stack</translation>
    </message>
    <message>
        <source>Starke Komponenten: %1</source>
        <translation>Strongly connected components: %1</translation>
    </message>
    <message>
        <source>Kahn: Jeder Knoten zählt die Pfeile, die in ihn führen (Eingangsgrad). Wer keinen hat, kommt in die Schlange, in der Folge der Liste: %1.</source>
        <translation>Kahn: every node counts the arcs leading into it (in-degree). Those with none go into the queue, in the order of the list: %1.</translation>
    </message>
    <message>
        <source>%1 kommt vorn aus der Schlange und steht an Stelle %2 der Reihenfolge. Von %1 geht kein Pfeil aus.</source>
        <translation>%1 leaves the front of the queue and takes place %2 in the order. No arc leaves %1.</translation>
    </message>
    <message>
        <source>%1 kommt vorn aus der Schlange und steht an Stelle %2 der Reihenfolge. Seine Pfeile fallen weg; die Eingangsgrade sinken: %3.</source>
        <translation>%1 leaves the front of the queue and takes place %2 in the order. Its arcs are dropped; the in-degrees drop: %3.</translation>
    </message>
    <message>
        <source>%1 kommt vorn aus der Schlange und steht an Stelle %2 der Reihenfolge. Seine Pfeile fallen weg; die Eingangsgrade sinken: %3. Eingangsgrad 0 und neu hinten in der Schlange: %4.</source>
        <translation>%1 leaves the front of the queue and takes place %2 in the order. Its arcs are dropped; the in-degrees drop: %3. In-degree 0 and new at the back of the queue: %4.</translation>
    </message>
    <message>
        <source>Die Schlange ist leer, und jeder Knoten steht in der Reihenfolge: %1.</source>
        <translation>The queue is empty, and every node is in the order: %1.</translation>
    </message>
    <message>
        <source>Die Schlange ist leer, aber in %1 führt noch je ein Pfeil: Sie liegen auf Kreisen und bekommen nie Eingangsgrad 0.</source>
        <translation>The queue is empty, but an arc still leads into each of %1: they lie on cycles and never reach in-degree 0.</translation>
    </message>
    <message>
        <source>fällt gerade weg</source>
        <translation>being dropped</translation>
    </message>
    <message>
        <source>Eingangsgrad</source>
        <translation>In-degree</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Reihenfolge: %1</source>
        <translation>Order: %1</translation>
    </message>
    <message>
        <source>Die Suche beginnt bei %1 und folgt den Pfeilen: %1 ist besucht und kommt auf den Stapel.</source>
        <translation>The search starts at %1 and follows the arcs: %1 is visited and goes on the stack.</translation>
    </message>
    <message>
        <source>Die Suche beginnt bei %1 und folgt den Pfeilen: %1 ist besucht und kommt in die Schlange.</source>
        <translation>The search starts at %1 and follows the arcs: %1 is visited and goes into the queue.</translation>
    </message>
    <message>
        <source>Von %1 aus führt der Pfeil %2 zu %3, schon besucht: übergangen.</source>
        <translation>From %1 the arc %2 leads to %3, already visited: skipped.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Pfeil mehr zu einem unbesuchten Knoten; %1 wird vom Stapel genommen: zurück zu %2.</source>
        <translation>No arc leads from %1 to an unvisited node any more; %1 is taken off the stack: back to %2.</translation>
    </message>
    <message>
        <source>Von %1 führt kein Pfeil mehr zu einem unbesuchten Knoten; %1 wird vom Stapel genommen, der Stapel ist leer.</source>
        <translation>No arc leads from %1 to an unvisited node any more; %1 is taken off the stack, the stack is empty.</translation>
    </message>
    <message>
        <source>%1 kommt vorn aus der Schlange; die Pfeile von %1 aus werden der Reihe nach angesehen.</source>
        <translation>%1 leaves the front of the queue; the arcs from %1 are looked at in turn.</translation>
    </message>
    <message>
        <source>Alles, was die Suche von %2 aus über Pfeile erreicht, ist besucht. Nicht erreichbar: %3. Baumkanten in ihrer Folge: %1.</source>
        <translation>Everything the search reaches from %2 along arcs is visited. Not reachable: %3. Tree edges in their order: %1.</translation>
    </message>
    <message>
        <source>Topologische Sortierung: Schritt %1 von %2</source>
        <translation>Topological sort: step %1 of %2</translation>
    </message>
    <message>
        <source>Teile ohne Richtungen: %1</source>
        <translation>Parts without directions: %1</translation>
    </message>
    <message>
        <source>Ohne Richtungen gesehen: Teile %6, Brücken %1, Schnittknoten %2.</source>
        <translation>Seen without directions: parts %6, bridges %1, cut nodes %2.</translation>
    </message>
    <message>
        <source>Floyd: Schritt %1 von %2</source>
        <translation>Floyd: step %1 of %2</translation>
    </message>
    <message>
        <source>Briefträger: Schritt %1 von %2</source>
        <translation>Route inspection: step %1 of %2</translation>
    </message>
    <message>
        <source>Hier endet die Aufzeichnung nach %1 Schritten; die Suche ging weiter wie beschrieben, ohne jeden Schritt einzeln zu zeigen.</source>
        <translation>The record ends here after %1 steps; the search went on as described without showing each step.</translation>
    </message>
</context>
<context>
    <name>Seite</name>
    <message>
        <source>Diese Seite ist eine einzige Datei und braucht kein Netz: Sie lädt nichts nach und sendet nichts. Die Listen merkt sich der Browser auf diesem Gerät.</source>
        <translation>This page is a single file and needs no network: it loads nothing and sends nothing. The browser keeps the lists on this device.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alle Schritte</source>
        <translation>All steps</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Kontextmenü des Bildes</source>
        <translation>Context menu of the picture</translation>
    </message>
    <message>
        <source>Der Browser lässt das Bild nicht in die Zwischenablage.</source>
        <translation>The browser does not let the picture into the clipboard.</translation>
    </message>
    <message>
        <source>Graph.txt</source>
        <translation>Graph.txt</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Meldung schließen</source>
        <translation>Close message</translation>
    </message>
    <message>
        <source>Graphentheorie für den Unterricht, im Browser: dieselben Analysen wie im Programm Graphen.</source>
        <translation>Graph theory for the classroom, in the browser: the same analyses as in the program Graphen.</translation>
    </message>
    <message>
        <source>Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later). Graphen ist freie Software: Sie dürfen es weitergeben und verändern. Es kommt ohne jede Gewährleistung.</source>
        <translation>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). Graphen is free software: you may share and change it. It comes without any warranty.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Mit dem Finger: Tippen wählt einen Knoten als Start, Ziehen verschiebt ihn, zweimal Tippen ins Leere fügt einen Knoten hinzu, langes Drücken öffnet das Kontextmenü; dort legt „Neue Kante von …“ eine Kante an: danach den anderen Knoten antippen.</source>
        <translation>With a finger: a tap selects a node as the start, dragging moves it, a double tap on an empty spot adds a node, a long press opens the context menu; there “New edge from …” adds an edge: then tap the other node.</translation>
    </message>
    <message>
        <source>Das Menü &lt;b&gt;Beispiele&lt;/b&gt; füllt beide Listen mit einem bekannten Graphen, in seiner bekannten Gestalt, als neues Dokument ohne Datei. Strg+Z holt zurück, was vorher dastand.</source>
        <translation>The &lt;b&gt;Examples&lt;/b&gt; menu fills both lists with a well-known graph, in its familiar shape, as a new document without a file. Ctrl+Z brings back what was there before.</translation>
    </message>
    <message>
        <source>Chromium, Chrome oder Edge ab Version 95, Firefox ab 100, Safari ab 15.4</source>
        <translation>Chromium, Chrome or Edge version 95 or later, Firefox 100 or later, Safari 15.4 or later</translation>
    </message>
    <message>
        <source>Graphen braucht JavaScript, und das ist in diesem Browser abgeschaltet. Schalten Sie es für diese Datei ein oder öffnen Sie sie in einem anderen Browser: %1.</source>
        <translation>Graphen needs JavaScript, which is switched off in this browser. Switch it on for this file or open the file in another browser: %1.</translation>
    </message>
    <message>
        <source>Graphen startet in diesem Browser nicht: Er führt kein WebAssembly aus, vielleicht ist es in seinen Einstellungen oder von der Schule abgeschaltet. Erlauben Sie WebAssembly oder öffnen Sie die Datei in einem anderen Browser: %1.</source>
        <translation>Graphen cannot start in this browser: it does not run WebAssembly, perhaps because it is switched off in its settings or by the school. Allow WebAssembly or open the file in another browser: %1.</translation>
    </message>
    <message>
        <source>Graphen startet in diesem Browser nicht: Er ist zu alt (ihm fehlen WebAssembly-Ausnahmen oder Dialoge). Öffnen Sie die Datei in einem neueren Browser: %1.</source>
        <translation>Graphen cannot start in this browser: it is too old (it lacks WebAssembly exceptions or dialogs). Open the file in a newer browser: %1.</translation>
    </message>
    <message>
        <source>Graphen ließ sich in diesem Browser nicht starten (%2). Laden Sie die Seite neu oder öffnen Sie sie in einem anderen Browser: %1.</source>
        <translation>Graphen could not start in this browser (%2). Reload the page or open it in another browser: %1.</translation>
    </message>
    <message>
        <source>Zurückgenommen.</source>
        <translation>Undone.</translation>
    </message>
    <message>
        <source>Wiederholt.</source>
        <translation>Redone.</translation>
    </message>
    <message>
        <source>Farben wie das &amp;System</source>
        <translation>Colours like the &amp;system</translation>
    </message>
    <message>
        <source>Hell oder dunkel, wie der Browser es vom System erfährt.</source>
        <translation>Light or dark, as the browser learns from the system.</translation>
    </message>
    <message>
        <source>&amp;Helle Farben</source>
        <translation>&amp;Light colours</translation>
    </message>
    <message>
        <source>&amp;Dunkle Farben</source>
        <translation>&amp;Dark colours</translation>
    </message>
    <message>
        <source>Für dunkle Räume: die Seite und das Bild dunkel. Gedruckt und exportiert wird hell.</source>
        <translation>For dark rooms: the page and the picture dark. Printing and exports stay light.</translation>
    </message>
    <message>
        <source>Blatt zeigen</source>
        <translation>Show sheet</translation>
    </message>
    <message>
        <source>TeX herunterladen</source>
        <translation>Download TeX</translation>
    </message>
    <message>
        <source>»%1« ist nicht mehr da.</source>
        <translation>“%1” is no longer there.</translation>
    </message>
    <message>
        <source>Die Datei wurde verschoben, umbenannt oder gelöscht; „Zuletzt geöffnet“ nennt sie nicht mehr.</source>
        <translation>The file was moved, renamed or deleted; “Open Recent” no longer lists it.</translation>
    </message>
    <message>
        <source>Der Browser lässt die Seite »%1« nicht lesen.</source>
        <translation>The browser does not let the page read “%1”.</translation>
    </message>
    <message>
        <source>Öffnen Sie die Datei mit „%1“.</source>
        <translation>Open the file with “%1”.</translation>
    </message>
</context>
<context>
    <name>Spannbaum</name>
    <message>
        <source>Baumkanten: %1</source>
        <translation>Tree edges: %1</translation>
    </message>
    <message>
        <source>Gewicht bisher: %1</source>
        <translation>Weight so far: %1</translation>
    </message>
    <message>
        <source>Der Graph hat keine Knoten: es gibt keinen Spannbaum.</source>
        <translation>The graph has no nodes: there is no spanning tree.</translation>
    </message>
    <message>
        <source>Ein einzelner Knoten ist schon ein Spannbaum: keine Kante, Gewicht 0.</source>
        <translation>A single node already is a spanning tree: no edge, weight 0.</translation>
    </message>
    <message>
        <source>Der Graph zerfällt in %3 Teile; kein Baum verbindet alle Knoten. Minimaler Spannwald, ein Baum je Teil: %1; Gewicht %2.</source>
        <translation>The graph falls into %3 parts; no tree connects all nodes. Minimum spanning forest, one tree per part: %1; weight %2.</translation>
    </message>
    <message>
        <source>Minimaler Spannbaum: %1; Gewicht %2.</source>
        <translation>Minimum spanning tree: %1; weight %2.</translation>
    </message>
    <message>
        <source>Baumkante</source>
        <translation>Tree edge</translation>
    </message>
</context>
<context>
    <name>TAnsicht</name>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ver&amp;größern</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zeigt Listen, Gitter, Bild und Schritte größer, etwa für den Beamer.</source>
        <translation>Shows lists, grid, picture and steps larger, for example for the projector.</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Zeigt alles wieder kleiner.</source>
        <translation>Shows everything smaller again.</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>Zeigt alles in der üblichen Größe.</source>
        <translation>Shows everything at the usual size.</translation>
    </message>
    <message>
        <source>&amp;Präsentation</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>Nur Bild und Schritte, groß und auf dem ganzen Bildschirm; noch einmal oder Esc beendet sie.</source>
        <translation>Only the picture and the steps, large and on the whole screen; again or Esc ends it.</translation>
    </message>
    <message>
        <source>Ergebnis als &amp;Meldung</source>
        <translation>Result as &amp;Message Box</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis eines Befehls auch in einem Meldungsfenster, nicht nur über dem Bild.</source>
        <translation>Also shows the result of a command in a message box, not only above the picture.</translation>
    </message>
</context>
<context>
    <name>TArbeitsblattausgabe</name>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>LaTeX-Datei (*.tex)</source>
        <translation>LaTeX file (*.tex)</translation>
    </message>
    <message>
        <source>Arbeitsblatt-%1.pdf</source>
        <translation>Worksheet-%1.pdf</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt steht in %1.</source>
        <translation>The worksheet is in %1.</translation>
    </message>
</context>
<context>
    <name>TArbeitsblattdialog</name>
    <message>
        <source>Arbeitsblatt erstellen</source>
        <translation>Create worksheet</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt dasselbe Blatt; Aufgabe i hat den Graphen der Übung mit der Nummer plus i − 1.</source>
        <translation>The same number gives the same sheet; task i has the graph of the practice task with the number plus i − 1.</translation>
    </message>
    <message>
        <source>&amp;Nummer:</source>
        <translation>&amp;Number:</translation>
    </message>
    <message>
        <source>Zwei &amp;Gruppen, A und B</source>
        <translation>Two &amp;groups, A and B</translation>
    </message>
    <message>
        <source>Jede Aufgabe mit dem Graphen der &amp;Listen</source>
        <translation>Every task with the graph of the &amp;lists</translation>
    </message>
    <message>
        <source>&amp;Weiter...</source>
        <translation>&amp;Continue...</translation>
    </message>
    <message>
        <source>erster Knoten</source>
        <translation>first node</translation>
    </message>
    <message>
        <source>Wo Dijkstra, Tiefensuche, Breitensuche und Prim beginnen; leer: beim ersten Knoten.</source>
        <translation>Where Dijkstra, depth-first search, breadth-first search and Prim start; empty: at the first node.</translation>
    </message>
    <message>
        <source>Start&amp;knoten:</source>
        <translation>Start &amp;node:</translation>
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
    <name>TErgebnisleiste</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ergebnis ausblenden</source>
        <translation>Hide result</translation>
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
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Diese Matrix gehört zu einem früheren Stand der Listen; „%1“ berechnet sie neu.</source>
        <translation>This matrix belongs to an earlier state of the lists; “%1” computes it again.</translation>
    </message>
    <message>
        <source>&amp;Arbeitsblatt erstellen...</source>
        <translation>Create &amp;worksheet...</translation>
    </message>
    <message>
        <source>&amp;Üben</source>
        <translation>Pr&amp;actise</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Bearbe&amp;iten</source>
        <translation>Ed&amp;it</translation>
    </message>
    <message>
        <source>Nimmt die letzte Änderung zurück: Getipptes, eine Bearbeitung im Bild, ein Verschieben, ein geöffnetes Beispiel.</source>
        <translation>Takes back the last change: typing, an edit in the picture, a move, an opened example.</translation>
    </message>
    <message>
        <source>Wiederholt, was Rückgängig zurückgenommen hat.</source>
        <translation>Does again what Undo took back.</translation>
    </message>
    <message>
        <source>Adjazenzmatrix:</source>
        <translation>Adjacency matrix:</translation>
    </message>
    <message>
        <source>gerichtet</source>
        <translation>directed</translation>
    </message>
    <message>
        <source>Jede Kante AB ist ein Pfeil von A nach B; AB und BA sind zwei verschiedene Pfeile.</source>
        <translation>Every edge AB is an arc from A to B; AB and BA are two different arcs.</translation>
    </message>
    <message>
        <source>&amp;Gerichteter Graph</source>
        <translation>&amp;Directed Graph</translation>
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
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>%1 Hinweise: %2</source>
        <translation>%1 notes: %2</translation>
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
        <source>Die Zeichnung</source>
        <translation>The drawing</translation>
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
    <message>
        <source>Eine Kante kann ein Gewicht tragen, eine Zahl nach einem Leerzeichen: AB 7 oder AB 2,5 (Komma oder Punkt, höchstens drei Stellen nach dem Komma, nicht negativ). Eine Kante ohne Zahl wiegt 1.</source>
        <translation>An edge can carry a weight, a number after a space: AB 7 or AB 2.5 (point or comma, at most three decimal places, not negative). An edge without a number weighs 1.</translation>
    </message>
    <message>
        <source>Gelesen werden UTF-8, wie heutige Editoren es schreiben, und Latin-1 (ISO 8859-1): als UTF-8, wenn die Datei mit der Kennung für UTF-8 (BOM) beginnt oder wenn alles, was Graphen von ihr liest, gültiges UTF-8 mit mindestens einem Zeichen wie ä ist; sonst als Latin-1. Ein Knoten muss auch in UTF-8 ein Latin-1-Zeichen sein (Umlaute gehen, das Eurozeichen nicht). Graphen schreibt Latin-1; nur wenn sich eine Datei dann als UTF-8 läse (etwa mit einer Kante aus Ã und ¤), schreibt es UTF-8 mit Kennung.</source>
        <translation>Files are read in UTF-8, as today’s editors write it, and in Latin-1 (ISO 8859-1): as UTF-8 when the file begins with the UTF-8 byte order mark (BOM) or when everything Graphen reads of it is valid UTF-8 with at least one character like ä; otherwise as Latin-1. Even in UTF-8 a node must be a Latin-1 character (umlauts work, the euro sign does not). Graphen writes Latin-1; only when such a file would then read as UTF-8 (say, with an edge made of Ã and ¤) does it write UTF-8 with a byte order mark.</translation>
    </message>
    <message>
        <source>Beim Speichern entsteht die neue Fassung zuerst als eigene Datei im selben Ordner und ersetzt die alte erst, wenn sie ganz auf der Platte steht: Misslingt etwas, bleibt die alte Datei, wie sie war. Nur wo man im Ordner keine Datei anlegen oder die Datei eines anderen nicht ersetzen darf (eine Klassenablage, ein Ordner wie /tmp), wird sie an Ort und Stelle überschrieben; scheitert das mittendrin, bleibt sie unvollständig. Geräte und Pipes werden direkt beschrieben.</source>
        <translation>Saving first writes the new version as a separate file in the same folder and replaces the old one only once it is completely on disk: if anything fails, the old file stays as it was. Only where you may not create files in the folder, or may not replace someone else’s file (a class share, a folder like /tmp), is the file overwritten in place; if that fails halfway, it remains incomplete. Devices and pipes are written directly.</translation>
    </message>
    <message>
        <source>Schreibt ein Arbeitsblatt mit nummerierten Aufgaben und, auf eigenen Seiten, ihren Lösungen als PDF und TeX, dazu je Aufgabe ihren Graphen als Datei.</source>
        <translation>Writes a worksheet with numbered tasks and, on separate pages, their solutions as PDF and TeX, together with each task&apos;s graph as a file.</translation>
    </message>
    <message>
        <source>Schreibt einen frischen Graphen für die gewählte Übung in die Listen; dieselbe Nummer gibt allen denselben Graphen.</source>
        <translation>Writes a fresh graph for the chosen exercise into the lists; the same number gives everyone the same graph.</translation>
    </message>
    <message>
        <source>Die Zeichnung zeigt den Graphen, während Sie tippen. An jedem Knoten steht sein Grad; Knoten mit ungeradem Grad sind markiert. Zeilen, die nach einem Tippfehler aussehen, nennt sie darunter. Knoten lassen sich mit der Maus verschieben. Ein Doppelklick auf eine freie Stelle fügt einen Knoten hinzu, Ziehen mit gedrückter Umschalttaste von Knoten zu Knoten eine Kante, und das Kontextmenü entfernt Knoten und Kanten – alles über die Listen. Strg+Z nimmt jede Bearbeitung als einen Schritt zurück, gleich wo der Fokus steht, auch das Verschieben. Nach einem Befehl zeichnet sie das Ergebnis ein, etwa den Eulerkreis als nummerierte Pfeile.</source>
        <translation>The drawing shows the graph while you type. Each node shows its degree; nodes of odd degree are marked. Lines that look like a typing error are listed below it. Nodes can be moved with the mouse. A double click on an empty spot adds a node, dragging with the Shift key held from node to node adds an edge, and the context menu removes nodes and edges – all through the lists. Ctrl+Z takes back every edit as one step, wherever the focus is, moving nodes too. After a command the drawing shows the result, for example the Euler circuit as numbered arrows.</translation>
    </message>
    <message>
        <source>Das Menü &lt;b&gt;Beispiele&lt;/b&gt; füllt beide Listen mit einem bekannten Graphen, in seiner bekannten Gestalt, als neues Dokument ohne Datei: Speichern fragt nach einem Namen. Strg+Z holt zurück, was vorher dastand.</source>
        <translation>The &lt;b&gt;Examples&lt;/b&gt; menu fills both lists with a well-known graph, in its familiar shape, as a new document without a file: Save asks for a name. Ctrl+Z brings back what was there before.</translation>
    </message>
    <message>
        <source>Haben Sie Knoten verschoben oder „Schöner anordnen“ gewählt, folgt auf die letzte Kante ein Block &lt;code&gt;Lage&lt;/code&gt; mit je Knoten einer Zeile: dem Zeichen und dem Ort im Quadrat von 0 0 (links oben) bis 1 1 (rechts unten). Ältere Programme übergehen ihn.</source>
        <translation>If you have moved nodes or chosen “Arrange nicely”, the last edge is followed by a block &lt;code&gt;Lage&lt;/code&gt; with one line per node: its character and its place in the square from 0 0 (top left) to 1 1 (bottom right). Older programs skip it.</translation>
    </message>
    <message>
        <source>Mit der Tastatur und mit einem Bildschirmleser</source>
        <translation>With the keyboard and a screen reader</translation>
    </message>
    <message>
        <source>Ein Bildschirmleser wie Orca liest den ausgewählten Teil vor, etwa „Knoten B, Grad 3, ungerade, besucht“, und sagt jeden Schritt an, den die Schrittleiste zeigt; Wege hört er als Folge ihrer Knoten. Die Matrix hat die Knoten als Zeilen- und Spaltenköpfe, und neue Hinweise unter der Zeichnung werden einmal angesagt.</source>
        <translation>A screen reader such as Orca reads out the selected part, for instance “Node B, degree 3, odd, visited”, and announces every step the step bar shows; walks are read as the sequence of their nodes. The matrix has the nodes as row and column headers, and new notes below the drawing are announced once.</translation>
    </message>
    <message>
        <source>In der Zeichnung (Tab führt hin) wählen Pfeil hoch und Pfeil runter nacheinander die Knoten, die Kanten, die losen Kantenenden und die Zeilen der Tafel; Bild auf und Bild ab springen zur nächsten Art, ein Zeichen wählt den Knoten dieses Namens, Esc hebt die Auswahl auf. Die Auswahl trägt einen gestrichelten Ring. Eingabe, die Menütaste oder Umschalt+F10 öffnen ihr Kontextmenü, dort auch „Als Start wählen“ und „Als Ziel wählen“. N (oder Einfg) fügt einen Knoten an, K und dann ein Zeichen eine Kante vom ausgewählten Knoten zu diesem (Strg+N und Strg+K, wenn ein Knoten so heißt), Entf entfernt den ausgewählten Teil, Strg und die Pfeiltasten verschieben den Knoten, mit Umschalt feiner.</source>
        <translation>In the drawing (Tab gets there), Up and Down arrow select the nodes, the edges, the loose edge ends and the lines of the panel one after another; Page Up and Page Down jump to the next kind, a character selects the node of that name, Esc clears the selection. The selection has a dashed ring. Enter, the Menu key or Shift+F10 open its context menu, which also offers “Use as start” and “Use as target”. N (or Insert) adds a node, K followed by a character adds an edge from the selected node to that one (Ctrl+N and Ctrl+K if a node has that name), Delete removes the selected part, Ctrl with the arrow keys moves the node, finer with Shift.</translation>
    </message>
    <message>
        <source>Graphentheorie für den Unterricht: Eulerkreis und Eulerweg, Adjazenzmatrix und -liste, Tiefen- und Breitensuche, Hamiltonkreis, Färbung, Zusammenhang, kürzeste Wege und minimale Spannbäume; zum Üben und für Arbeitsblätter.</source>
        <translation>Graph theory for the classroom: Euler circuit and Euler path, adjacency matrix and list, depth-first and breadth-first search, Hamiltonian circuit, colouring, connectivity, shortest paths and minimum spanning trees; for practice and for worksheets.</translation>
    </message>
    <message>
        <source>Darüber wählen &lt;b&gt;Startknoten&lt;/b&gt; und &lt;b&gt;Zielknoten&lt;/b&gt;, wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen und wohin Dijkstra den kürzesten Weg zeigt; ein Klick auf einen Knoten im Bild wählt ihn als Start, Umschalt+Klick als Ziel.</source>
        <translation>Above it, &lt;b&gt;Start node&lt;/b&gt; and &lt;b&gt;Target node&lt;/b&gt; choose where depth-first search, breadth-first search, Prim and Dijkstra begin and where Dijkstra shows the shortest path to; a click on a node in the picture chooses it as the start, Shift+click as the target.</translation>
    </message>
    <message>
        <source>Ein Gewicht steht wie in der Liste hinter den beiden Zeichen der Kante; Graphen schreibt es mit Punkt (AB 2.5) und liest auch das Komma.</source>
        <translation>A weight follows the two characters of the edge, as in the list; Graphen writes it with a point (AB 2.5) and also reads a comma.</translation>
    </message>
    <message>
        <source>blatt.pdf</source>
        <translation>sheet.pdf</translation>
    </message>
    <message>
        <source>schreibt ein Arbeitsblatt mit Lösungen</source>
        <translation>writes a worksheet with solutions</translation>
    </message>
    <message>
        <source>Ein Graph hat höchstens 26 Knoten und 400 Kanten. Leere Zeilen zählen nicht, und von jeder Zeile zählen nur die ersten Zeichen. Jeder Befehl liest den Graphen frisch aus den Listen: Was Sie dort ändern, sieht der nächste Befehl.</source>
        <translation>A graph has at most 26 nodes and 400 edges. Empty lines do not count, and of each line only the first characters count. Every command reads the graph afresh from the lists: whatever you change there, the next command sees.</translation>
    </message>
</context>
<context>
    <name>THintergrundfenster</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TKnotenwahl</name>
    <message>
        <source>Wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen; ein Klick auf einen Knoten im Bild wählt ihn.</source>
        <translation>Where depth-first search, breadth-first search, Prim and Dijkstra begin; a click on a node in the picture selects it.</translation>
    </message>
    <message>
        <source>Wohin Dijkstra den kürzesten Weg zeigt; Umschalt+Klick auf einen Knoten im Bild wählt ihn.</source>
        <translation>Where Dijkstra shows the shortest path to; Shift+click on a node in the picture selects it.</translation>
    </message>
    <message>
        <source>erster Knoten</source>
        <translation>first node</translation>
    </message>
    <message>
        <source>Start&amp;knoten:</source>
        <translation>&amp;Start node:</translation>
    </message>
    <message>
        <source>Zie&amp;lknoten:</source>
        <translation>Tar&amp;get node:</translation>
    </message>
    <message>
        <source>Wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen. Im Bild wählt das Kontextmenü des ausgewählten Knotens ihn als Start.</source>
        <translation>Where depth-first search, breadth-first search, Prim and Dijkstra start. In the picture, the context menu of the selected node makes it the start.</translation>
    </message>
    <message>
        <source>Wohin Dijkstra den kürzesten Weg zeigt. Im Bild wählt das Kontextmenü des ausgewählten Knotens ihn als Ziel.</source>
        <translation>Where Dijkstra shows the shortest path to. In the picture, the context menu of the selected node makes it the target.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Startknoten: %1</source>
        <translation>Start node: %1</translation>
    </message>
    <message>
        <source>Zielknoten: %1</source>
        <translation>Target node: %1</translation>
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
    <name>TMemo</name>
    <message>
        <source>Eingefügt wurde nur der Anfang: Eine Liste übernimmt beim Einfügen höchstens %1 Zeilen mit je höchstens %2 Zeichen. Von jeder Zeile zählen ohnehin nur die ersten Zeichen.</source>
        <translation>Only the beginning was pasted: a list takes at most %1 lines of at most %2 characters each. Only the first characters of each line count anyway.</translation>
    </message>
</context>
<context>
    <name>TSchrittleiste</name>
    <message>
        <source>Schritte der Analyse</source>
        <translation>Steps of the analysis</translation>
    </message>
    <message>
        <source>Zum ersten Schritt</source>
        <translation>To the first step</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Einen Schritt zurück</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Einen Schritt vor</source>
        <translation>One step forward</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Zum letzten Schritt</source>
        <translation>To the last step</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Schritt wählen</source>
        <translation>Choose step</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Tempo: %1 Schritte/s</source>
        <translation>Speed: %1 steps/s</translation>
    </message>
    <message>
        <source>Tempo beim Abspielen</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tempo: 1 Schritt/s</source>
        <translation>Speed: 1 step/s</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keine Schritte. Nach einem Befehl aus den Menüs lassen sich seine Schritte hier einzeln durchgehen.</source>
        <translation>No steps. After a command from the menus, its steps can be gone through here one by one.</translation>
    </message>
    <message>
        <source>keine Schritte</source>
        <translation>no steps</translation>
    </message>
    <message>
        <source>1 Schritt pro Sekunde</source>
        <translation>1 step per second</translation>
    </message>
    <message>
        <source>1 Schritt in %1 Sekunden</source>
        <translation>1 step every %1 seconds</translation>
    </message>
    <message>
        <source>%1 Schritte pro Sekunde</source>
        <translation>%1 steps per second</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <source>Pfeil links und rechts gehen einen Schritt zurück und vor, Pos1 und Ende zum ersten und letzten, die Leertaste spielt ab.</source>
        <translation>Left and right arrow go one step back and forward, Home and End to the first and last, the space bar plays.</translation>
    </message>
</context>
<context>
    <name>TUebungsleiste</name>
    <message>
        <source>Au&amp;fgabe:</source>
        <translation>Tas&amp;k:</translation>
    </message>
    <message>
        <source>Nummer der Aufgabe</source>
        <translation>Number of the task</translation>
    </message>
    <message>
        <source>&amp;Neue Aufgabe</source>
        <translation>Ne&amp;w task</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Adjazenzmatrix zum Ausfüllen</source>
        <translation>Adjacency matrix to fill in</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten zu einer Zelle, dann 0 oder 1 tippen.</source>
        <translation>Go to a cell with the arrow keys, then type 0 or 1.</translation>
    </message>
    <message>
        <source>&amp;Zug:</source>
        <translation>&amp;Move:</translation>
    </message>
    <message>
        <source>Zug eintippen</source>
        <translation>Type a move</translation>
    </message>
    <message>
        <source>Ein Knoten wie B, eine Kante wie AB, bei der Matrix etwa AB 1; Eingabe prüft den Zug.</source>
        <translation>A node such as B, an edge such as AB, for the matrix such as AB 1; Enter checks the move.</translation>
    </message>
    <message>
        <source>Ti&amp;pp</source>
        <translation>Hi&amp;nt</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lös&amp;ung zeigen</source>
        <translation>Show so&amp;lution</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Rü&amp;ckgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>etwa AB</source>
        <translation>such as AB</translation>
    </message>
    <message>
        <source>etwa B</source>
        <translation>such as B</translation>
    </message>
    <message>
        <source>etwa AB 1</source>
        <translation>such as AB 1</translation>
    </message>
    <message>
        <source>etwa D 2</source>
        <translation>such as D 2</translation>
    </message>
    <message>
        <source>Nicht erlaubt: </source>
        <translation>Not allowed: </translation>
    </message>
    <message>
        <source>Zug löschen</source>
        <translation>Clear move</translation>
    </message>
    <message>
        <source>Eine Kante wie AB; Eingabe prüft den Zug.</source>
        <translation>An edge such as AB; Enter checks the move.</translation>
    </message>
    <message>
        <source>Ein Knoten wie B; Eingabe prüft den Zug.</source>
        <translation>A node such as B; Enter checks the move.</translation>
    </message>
    <message>
        <source>Zeile, Spalte und Eintrag wie AB 1; Eingabe prüft den Zug. Im Gitter darüber geht es auch mit den Pfeiltasten und 0 oder 1.</source>
        <translation>Row, column and entry such as AB 1; Enter checks the move. In the grid above, the arrow keys and 0 or 1 work too.</translation>
    </message>
    <message>
        <source>Ein Knoten und seine Farbe als Zahl wie D 2; Eingabe prüft den Zug.</source>
        <translation>A node and its colour as a number such as D 2; Enter checks the move.</translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt allen denselben Graphen; die Eingabetaste oder „Neue Aufgabe“ lädt die getippte Nummer.</source>
        <translation>The same number gives everyone the same graph; Enter or “New task” loads the typed number.</translation>
    </message>
    <message>
        <source>etwa C oder D 5 C</source>
        <translation>e.g. C or D 5 C</translation>
    </message>
    <message>
        <source>Der Knoten, der fertig wird, wie C, oder ein Nachbar mit Distanz und Vorgänger wie D 5 C; Eingabe prüft den Zug.</source>
        <translation>The node that becomes final, such as C, or a neighbour with distance and predecessor such as D 5 C; Enter checks the move.</translation>
    </message>
</context>
<context>
    <name>TUebungssteuerung</name>
    <message>
        <source>Üben</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source>&amp;Neue Aufgabe</source>
        <translation>&amp;New task</translation>
    </message>
    <message>
        <source>Üb&amp;ung beenden</source>
        <translation>Close pr&amp;actice</translation>
    </message>
    <message>
        <source>Schließt die Leiste der Übung.</source>
        <translation>Closes the practice panel.</translation>
    </message>
    <message>
        <source>Tippe die Farbe für %1 als Zahl und drücke die Eingabetaste.</source>
        <translation>Type the colour for %1 as a number and press Enter.</translation>
    </message>
    <message>
        <source>Tippe die Distanz von %1 und seinen Vorgänger, etwa »5 C«, und drücke die Eingabetaste.</source>
        <translation>Type the distance of %1 and its predecessor, such as “5 C”, and press Enter.</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>%1 am Graphen der Listen</source>
        <translation>%1 on the graph of the lists</translation>
    </message>
    <message>
        <source>Die Listen ergeben keinen Graphen; was nicht stimmt, steht im Bild.</source>
        <translation>The lists do not make a graph; the picture says what is wrong.</translation>
    </message>
    <message>
        <source>„Neue Aufgabe“ schreibt einen passenden Graphen in die Listen.</source>
        <translation>“New task” writes a suitable graph into the lists.</translation>
    </message>
    <message>
        <source>Die Listen haben sich geändert; die Übung beginnt mit dem neuen Graphen von vorn.</source>
        <translation>The lists have changed; the practice starts again with the new graph.</translation>
    </message>
    <message>
        <source>Die Lösung des Programms steht im Gitter links. Die Leiste unter dem Bild geht ihre Schritte durch; dein nächster Zug zeigt wieder deinen Stand.</source>
        <translation>The program&apos;s solution is in the grid on the left. The bar below the picture goes through its steps; your next move shows your own state again.</translation>
    </message>
    <message>
        <source>Die Lösung des Programms: %1 Die Leiste unter dem Bild geht ihre Schritte durch; dein nächster Zug zeigt wieder deinen Stand.</source>
        <translation>The program&apos;s solution: %1 The bar below the picture goes through its steps; your next move shows your own state again.</translation>
    </message>
    <message>
        <source>Dein letzter Zug ist zurückgenommen.</source>
        <translation>Your last move has been undone.</translation>
    </message>
    <message>
        <source>Noch kein Zug, den du zurücknehmen könntest.</source>
        <translation>There is no move yet that you could undo.</translation>
    </message>
    <message>
        <source>Ein frischer Graph für die gewählte Übung, mit einer Nummer: Dieselbe Nummer gibt allen denselben Graphen; eine getippte Nummer gilt.</source>
        <translation>A fresh graph for the chosen exercise, with a number: the same number gives everyone the same graph; a typed number is used.</translation>
    </message>
</context>
<context>
    <name>TZeichenflaeche</name>
    <message>
        <source>Bild des Graphen</source>
        <translation>Picture of the graph</translation>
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
        <source>Knoten: %1, Kanten: %2</source>
        <translation>Nodes: %1, edges: %2</translation>
    </message>
    <message>
        <source>%1 steht nicht in der Liste der Knoten; Grad %2</source>
        <translation>%1 is not in the list of nodes; degree %2</translation>
    </message>
    <message>
        <source>Keine neue Kante.</source>
        <translation>No new edge.</translation>
    </message>
    <message>
        <source>Neue Kante von %1: Zeichen des anderen Knotens tippen, Esc bricht ab.</source>
        <translation>New edge from %1: type the other node&apos;s character, Esc cancels.</translation>
    </message>
    <message>
        <source>%1 kann kein Knoten sein; keine neue Kante.</source>
        <translation>%1 cannot be a node; no new edge.</translation>
    </message>
    <message>
        <source>%1 ist kein Knoten; keine neue Kante.</source>
        <translation>%1 is not a node; no new edge.</translation>
    </message>
    <message>
        <source>Knoten %1 entfernt.</source>
        <translation>Node %1 removed.</translation>
    </message>
    <message>
        <source>Kante %1 entfernt.</source>
        <translation>Edge %1 removed.</translation>
    </message>
    <message>
        <source>%1 Ausgewählt: %2</source>
        <translation>%1 Selected: %2</translation>
    </message>
    <message>
        <source>&amp;Neue Kante von %1 ...</source>
        <translation>&amp;New edge from %1 ...</translation>
    </message>
    <message>
        <source>Als St&amp;art wählen</source>
        <translation>Use as st&amp;art</translation>
    </message>
    <message>
        <source>Als Zie&amp;l wählen</source>
        <translation>Use as &amp;target</translation>
    </message>
    <message>
        <source>Nichts ausgewählt.</source>
        <translation>Nothing selected.</translation>
    </message>
    <message>
        <source>Knoten %1 verschoben.</source>
        <translation>Node %1 moved.</translation>
    </message>
    <message>
        <source>Gerichteter Graph, Knoten: %1, Pfeile: %2</source>
        <translation>Directed graph, nodes: %1, arcs: %2</translation>
    </message>
</context>
<context>
    <name>Uebung</name>
    <message>
        <source>„Neue Aufgabe“ erzeugt einen Graphen, der passt.</source>
        <translation>“New task” creates a graph that fits.</translation>
    </message>
    <message>
        <source>Zum Üben braucht der Graph mindestens einen Knoten</source>
        <translation>To practise, the graph needs at least one node</translation>
    </message>
    <message>
        <source>Zum Üben braucht jeder Knoten einen eigenen Namen; %1 steht mehrmals in der Liste der Knoten</source>
        <translation>To practise, every node needs a name of its own; %1 appears more than once in the list of nodes</translation>
    </message>
    <message>
        <source>Zum Üben muss jede Kante zwei Knoten der Liste verbinden; %1 nennt %2, und %2 ist kein Knoten</source>
        <translation>To practise, every edge must join two nodes of the list; %1 names %2, and %2 is not a node</translation>
    </message>
    <message>
        <source>Zu »%1« gibt es keine Übung</source>
        <translation>There is no practice for “%1”</translation>
    </message>
    <message>
        <source>Die Aufgabe ist schon gelöst. „Neue Aufgabe“ gibt eine neue, „Rückgängig“ nimmt deinen letzten Zug zurück.</source>
        <translation>The task is already solved. “New task” gives a new one, “Undo” takes back your last move.</translation>
    </message>
    <message>
        <source>Die Aufgabe ist gelöst; es gibt keinen Zug mehr.</source>
        <translation>The task is solved; there is no move left.</translation>
    </message>
    <message>
        <source>Züge: %1, Fehler: %2, Tipps: %3</source>
        <translation>Moves: %1, mistakes: %2, hints: %3</translation>
    </message>
    <message>
        <source>ohne Fehler</source>
        <translation>no mistakes</translation>
    </message>
    <message>
        <source>1 Fehler</source>
        <translation>1 mistake</translation>
    </message>
    <message>
        <source>%1 Fehler</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>1 Tipp</source>
        <translation>1 hint</translation>
    </message>
    <message>
        <source>%1 Tipps</source>
        <translation>%1 hints</translation>
    </message>
    <message>
        <source>»%1« ist kein Knoten des Graphen.</source>
        <translation>“%1” is not a node of the graph.</translation>
    </message>
    <message>
        <source>Tippe zuerst deinen Zug ein.</source>
        <translation>Type your move first.</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 gibt es keine Kante.</source>
        <translation>There is no edge between %1 and %2.</translation>
    </message>
    <message>
        <source>Tippe eine Kante als ihre beiden Knoten, etwa AB.</source>
        <translation>Type an edge as its two nodes, such as AB.</translation>
    </message>
    <message>
        <source>Tippe einen Knoten, etwa B, oder eine Kante dorthin, etwa AB.</source>
        <translation>Type a node, such as B, or an edge to it, such as AB.</translation>
    </message>
    <message>
        <source>Tippe Zeile, Spalte und Eintrag, etwa »AC 1« für Zeile A, Spalte C.</source>
        <translation>Type row, column and entry, such as “AC 1” for row A, column C.</translation>
    </message>
    <message>
        <source>Tippe einen Knoten und seine Farbe als Zahl, etwa »D 2«.</source>
        <translation>Type a node and its colour as a number, such as “D 2”.</translation>
    </message>
    <message>
        <source>Tippe den Knoten, seine Distanz und seinen Vorgänger, etwa »D 5 C« (am Start »A 0 -«).</source>
        <translation>Type the node, its distance and its predecessor, such as “D 5 C” (at the start “A 0 -”).</translation>
    </message>
    <message>
        <source>Dijkstra beginnt beim Startknoten %1: Er wird als Erster fertig, mit der Distanz 0.</source>
        <translation>Dijkstra begins at the start node %1: it becomes final first, with the distance 0.</translation>
    </message>
    <message>
        <source>%1 ist schon fertig, mit der Distanz %2.</source>
        <translation>%1 is already final, with the distance %2.</translation>
    </message>
    <message>
        <source>%1 ist noch nicht erreicht: Von keinem fertigen Knoten führt eine Kante zu %1.</source>
        <translation>%1 has not been reached yet: no edge leads from a final node to %1.</translation>
    </message>
    <message>
        <source>%1 ist noch nicht fertig: %2 hat die kleinere vorläufige Distanz %3.</source>
        <translation>%1 is not final yet: %2 has the smaller tentative distance %3.</translation>
    </message>
    <message>
        <source>Zwischen %2 und %1 gibt es keine Kante.</source>
        <translation>There is no edge between %2 and %1.</translation>
    </message>
    <message>
        <source>Tipp: Zuerst wird der Start %1 fertig, mit der Distanz 0.</source>
        <translation>Hint: first the start %1 becomes final, with the distance 0.</translation>
    </message>
    <message>
        <source>Dijkstra ab %1: %2 von %3 Knoten fertig</source>
        <translation>Dijkstra from %1: %2 of %3 nodes final</translation>
    </message>
    <message>
        <source>Geschafft: alle kürzesten Wege ab %1</source>
        <translation>Done: all shortest paths from %1</translation>
    </message>
    <message>
        <source>Finde einen Eulerkreis: Klicke die Kanten der Reihe nach an oder tippe sie ein (etwa AB). Der Kreis beginnt bei %1; einen anderen Anfang wählst du vor der ersten Kante mit einem Klick auf einen Knoten.</source>
        <translation>Find an Euler circuit: click the edges one after another or type them (such as AB). The circuit starts at %1; you choose another start before the first edge by clicking a node.</translation>
    </message>
    <message>
        <source>Finde einen Eulerweg: Er benutzt jede Kante genau einmal und beginnt bei einem der beiden Knoten ungeraden Grades, %1 oder %2. Klicke die Kanten der Reihe nach an oder tippe sie ein (etwa AB).</source>
        <translation>Find an Euler path: it uses every edge exactly once and starts at one of the two nodes of odd degree, %1 or %2. Click the edges one after another or type them (such as AB).</translation>
    </message>
    <message>
        <source>Finde einen Eulerweg: Er benutzt jede Kante genau einmal. Alle Knoten haben geraden Grad, also endet er, wo er beginnt. Klicke die Kanten der Reihe nach an oder tippe sie ein (etwa AB).</source>
        <translation>Find an Euler path: it uses every edge exactly once. All nodes have even degree, so it ends where it starts. Click the edges one after another or type them (such as AB).</translation>
    </message>
    <message>
        <source>%1 ist schon benutzt.</source>
        <translation>%1 has already been used.</translation>
    </message>
    <message>
        <source>Richtig: über %1 nach %2. Alle Kanten sind benutzt.</source>
        <translation>Right: via %1 to %2. All edges are used.</translation>
    </message>
    <message>
        <source>Richtig: über %1 nach %2.</source>
        <translation>Right: via %1 to %2.</translation>
    </message>
    <message>
        <source>Tipp: Weiter über %1 nach %2.</source>
        <translation>Hint: go on via %1 to %2.</translation>
    </message>
    <message>
        <source>dein Weg</source>
        <translation>your path</translation>
    </message>
    <message>
        <source>Eulerweg ab %1</source>
        <translation>Euler path from %1</translation>
    </message>
    <message>
        <source>Eulerkreis ab %1</source>
        <translation>Euler circuit from %1</translation>
    </message>
    <message>
        <source>Dein Weg: %1</source>
        <translation>Your path: %1</translation>
    </message>
    <message>
        <source>Freie Kanten: %1</source>
        <translation>Free edges: %1</translation>
    </message>
    <message>
        <source>Du stehst in %1</source>
        <translation>You are at %1</translation>
    </message>
    <message>
        <source>Geschafft: die eine Kante</source>
        <translation>Done: the one edge</translation>
    </message>
    <message>
        <source>Geschafft: alle %1 Kanten</source>
        <translation>Done: all %1 edges</translation>
    </message>
    <message>
        <source>Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden Grades, %1 oder %2; %3 berührt keinen von beiden.</source>
        <translation>An Euler path starts at one of the two nodes of odd degree, %1 or %2; %3 touches neither of them.</translation>
    </message>
    <message>
        <source>%1 beginnt nicht bei %2: Der Weg steht gerade in %2. Weiter geht es nur über eine freie Kante an %2: %3.</source>
        <translation>%1 does not start at %2: the path is at %2 now. It goes on only via a free edge at %2: %3.</translation>
    </message>
    <message>
        <source>Klicke eine Kante an: Der Weg steht in %1 und geht nur über Kanten weiter. Den Anfang wählst du vor der ersten Kante.</source>
        <translation>Click an edge: the path is at %1 and goes on only via edges. You choose the start before the first edge.</translation>
    </message>
    <message>
        <source>Der Weg beginnt jetzt bei %1.</source>
        <translation>The path now starts at %1.</translation>
    </message>
    <message>
        <source>%1 hat keine Kante; der Weg beginnt bei einem Knoten mit Kanten.</source>
        <translation>%1 has no edge; the path starts at a node with edges.</translation>
    </message>
    <message>
        <source>Ein Eulerweg beginnt bei einem der beiden Knoten ungeraden Grades, %1 oder %2; %3 hat geraden Grad %4.</source>
        <translation>An Euler path starts at one of the two nodes of odd degree, %1 or %2; %3 has the even degree %4.</translation>
    </message>
    <message>
        <source>Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleibt %5 übrig, und der Kreis kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edge %2 still leads on; if you go via %3 to %4 now, %5 is left over, and the circuit can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleiben %5 übrig, und der Kreis kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edge %2 still leads on; if you go via %3 to %4 now, %5 are left over, and the circuit can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleibt %5 übrig, und der Kreis kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edges %2 still lead on; if you go via %3 to %4 now, %5 is left over, and the circuit can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleiben %5 übrig, und der Kreis kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edges %2 still lead on; if you go via %3 to %4 now, %5 are left over, and the circuit can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleibt %5 übrig, und der Weg kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edge %2 still leads on; if you go via %3 to %4 now, %5 is left over, and the path can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führt noch die freie Kante %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleiben %5 übrig, und der Weg kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edge %2 still leads on; if you go via %3 to %4 now, %5 are left over, and the path can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleibt %5 übrig, und der Weg kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edges %2 still lead on; if you go via %3 to %4 now, %5 is left over, and the path can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Von %1 führen noch die freien Kanten %2 weiter; wenn du jetzt über %3 nach %4 gehst, bleiben %5 übrig, und der Weg kann nicht mehr alle Kanten enthalten.</source>
        <translation>From %1 the free edges %2 still lead on; if you go via %3 to %4 now, %5 are left over, and the path can no longer contain all edges.</translation>
    </message>
    <message>
        <source>Dieser Graph hat keine Kanten; es gibt nichts zu durchlaufen</source>
        <translation>This graph has no edges; there is nothing to walk</translation>
    </message>
    <message>
        <source>Dieser Graph hat keinen Eulerkreis; „Neue Aufgabe“ erzeugt einen, der einen hat</source>
        <translation>This graph has no Euler circuit; “New task” creates one that has one</translation>
    </message>
    <message>
        <source>Dieser Graph hat keinen Eulerweg; „Neue Aufgabe“ erzeugt einen, der einen hat</source>
        <translation>This graph has no Euler path; “New task” creates one that has one</translation>
    </message>
    <message>
        <source>Färbe die Knoten mit möglichst wenigen Farben: Benachbarte Knoten bekommen verschiedene Farben. Klicke einen Knoten an und tippe seine Farbe als Zahl, oder tippe etwa »D 2« für Farbe 2 an D.</source>
        <translation>Colour the nodes with as few colours as you can: neighbouring nodes get different colours. Click a node and type its colour as a number, or type for instance “D 2” for colour 2 at D.</translation>
    </message>
    <message>
        <source>Nenne einen Knoten und seine Farbe als Zahl, etwa »D 2«.</source>
        <translation>Name a node and its colour as a number, such as “D 2”.</translation>
    </message>
    <message>
        <source>%1 hat schon die Farbe %2; „Rückgängig“ nimmt sie zurück.</source>
        <translation>%1 already has the colour %2; “Undo” takes it back.</translation>
    </message>
    <message>
        <source>Es geht mit %3 Farben; nimm für %1 eine der Farben 1 bis %3.</source>
        <translation>It can be done with %3 colours; take one of the colours 1 to %3 for %1.</translation>
    </message>
    <message>
        <source>%1 und %4 sind benachbart, und %4 hat schon die Farbe %2.</source>
        <translation>%1 and %4 are neighbours, and %4 already has the colour %2.</translation>
    </message>
    <message>
        <source>Richtig: %1 bekommt die Farbe %2.</source>
        <translation>Right: %1 gets the colour %2.</translation>
    </message>
    <message>
        <source>Tipp: %1 kann die Farbe %2 bekommen.</source>
        <translation>Hint: %1 can get the colour %2.</translation>
    </message>
    <message>
        <source>Deine Färbung: %1 von %2 Knoten gefärbt</source>
        <translation>Your colouring: %1 of %2 nodes coloured</translation>
    </message>
    <message>
        <source>Geschafft: alle Knoten mit einer Farbe</source>
        <translation>Done: all nodes with one colour</translation>
    </message>
    <message>
        <source>Geschafft: alle Knoten mit %1 Farben, weniger gehen nicht</source>
        <translation>Done: all nodes with %1 colours, fewer are not possible</translation>
    </message>
    <message>
        <source>Mit Farbe %2 an %1 hätte %3 Nachbarn in allen %4 Farben und ließe sich nicht mehr färben.</source>
        <translation>With colour %2 at %1, %3 would have neighbours in all %4 colours and could no longer be coloured.</translation>
    </message>
    <message>
        <source>Mit Farbe %2 an %1 lassen sich die übrigen Knoten nicht mehr mit %3 Farben färben.</source>
        <translation>With colour %2 at %1 the remaining nodes can no longer be coloured with %3 colours.</translation>
    </message>
    <message>
        <source>Dieser Graph hat die Schlinge %1; einen Knoten mit Schlinge kann man nicht färben</source>
        <translation>This graph has the loop %1; a node with a loop cannot be coloured</translation>
    </message>
    <message>
        <source>Finde einen Hamiltonkreis: Er besucht jeden Knoten genau einmal und kehrt dann zum Anfang zurück. Du beginnst bei %1; klicke die Knoten der Reihe nach an oder tippe sie ein, zuletzt wieder %1.</source>
        <translation>Find a Hamiltonian circuit: it visits every node exactly once and then returns to the start. You start at %1; click the nodes one after another or type them, and %1 again at the end.</translation>
    </message>
    <message>
        <source>%1 beginnt nicht bei %2: Du stehst in %2.</source>
        <translation>%1 does not start at %2: you are at %2.</translation>
    </message>
    <message>
        <source>Der Kreis ist schon geschlossen.</source>
        <translation>The circuit is already closed.</translation>
    </message>
    <message>
        <source>Du stehst schon in %1.</source>
        <translation>You are already at %1.</translation>
    </message>
    <message>
        <source>Richtig: zurück nach %1. Der Kreis ist geschlossen.</source>
        <translation>Right: back to %1. The circuit is closed.</translation>
    </message>
    <message>
        <source>Zurück nach %1 geht es erst, wenn alle Knoten besucht sind; noch unbesucht: %2.</source>
        <translation>Back to %1 only when all nodes are visited; still unvisited: %2.</translation>
    </message>
    <message>
        <source>%1 ist schon besucht; ein Hamiltonkreis besucht jeden Knoten genau einmal.</source>
        <translation>%1 has already been visited; a Hamiltonian circuit visits every node exactly once.</translation>
    </message>
    <message>
        <source>Richtig: weiter nach %1.</source>
        <translation>Right: on to %1.</translation>
    </message>
    <message>
        <source>Tipp: Zurück nach %1.</source>
        <translation>Hint: back to %1.</translation>
    </message>
    <message>
        <source>Tipp: Weiter nach %1.</source>
        <translation>Hint: on to %1.</translation>
    </message>
    <message>
        <source>Noch unbesucht: %1</source>
        <translation>Still unvisited: %1</translation>
    </message>
    <message>
        <source>Geschafft: ein Kreis durch alle %1 Knoten</source>
        <translation>Done: a circuit through all %1 nodes</translation>
    </message>
    <message>
        <source>Nach %1 säßest du fest: Jeder Nachbar von %1 wäre dann schon besucht, und %2 fehlt noch.</source>
        <translation>At %1 you would be stuck: every neighbour of %1 would already be visited, and %2 is still missing.</translation>
    </message>
    <message>
        <source>Nach %1 säßest du fest: Jeder Nachbar von %1 wäre dann schon besucht, und %2 fehlen noch.</source>
        <translation>At %1 you would be stuck: every neighbour of %1 would already be visited, and %2 are still missing.</translation>
    </message>
    <message>
        <source>Nach %1 käme der Kreis nie mehr zu %2: Alle Nachbarn von %2 wären dann schon mitten im Weg.</source>
        <translation>After %1 the circuit would never reach %2: all neighbours of %2 would then be inside the path already.</translation>
    </message>
    <message>
        <source>Nach %1 hätte %2 nur noch einen möglichen Nachbarn, %3; ein Kreis braucht an %2 zwei, einen hinein und einen hinaus.</source>
        <translation>After %1, %2 would have only one possible neighbour left, %3; a circuit needs two at %2, one in and one out.</translation>
    </message>
    <message>
        <source>Von %1 aus führt kein Weg mehr durch die übrigen Knoten (%2) zurück nach %3; so wird kein Hamiltonkreis daraus.</source>
        <translation>From %1 no path leads through the remaining nodes (%2) back to %3; this cannot become a Hamiltonian circuit.</translation>
    </message>
    <message>
        <source>Dieser Graph hat keinen Hamiltonkreis; „Neue Aufgabe“ erzeugt einen, der einen hat</source>
        <translation>This graph has no Hamiltonian circuit; “New task” creates one that has one</translation>
    </message>
    <message>
        <source>Fülle die Adjazenzmatrix aus: In Zeile A, Spalte B steht 1, wenn eine Kante A und B verbindet, sonst 0. Tippe 0 oder 1 in die Zellen, oder unten etwa »AB 1« für Zeile A, Spalte B.</source>
        <translation>Fill in the adjacency matrix: row A, column B holds 1 if an edge joins A and B, otherwise 0. Type 0 or 1 into the cells, or below such as “AB 1” for row A, column B.</translation>
    </message>
    <message>
        <source>In der Adjazenzmatrix stehen nur 0 und 1; auch mehrere Kanten zwischen %1 und %2 ergeben 1.</source>
        <translation>The adjacency matrix holds only 0 and 1; several edges between %1 and %2 also give 1.</translation>
    </message>
    <message>
        <source>In Zeile %1, Spalte %2 steht schon %3.</source>
        <translation>Row %1, column %2 already holds %3.</translation>
    </message>
    <message>
        <source>Richtig: Zeile %1, Spalte %2: %3.</source>
        <translation>Right: row %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Die Schlinge %4 verbindet %1 mit sich selbst: Auf der Diagonale bei %1 steht 1.</source>
        <translation>The loop %4 joins %1 to itself: the diagonal at %1 holds 1.</translation>
    </message>
    <message>
        <source>%4 verbindet %1 und %2: In Zeile %1, Spalte %2 steht 1.</source>
        <translation>%4 joins %1 and %2: row %1, column %2 holds 1.</translation>
    </message>
    <message>
        <source>%1 hat keine Schlinge: Auf der Diagonale bei %1 steht 0.</source>
        <translation>%1 has no loop: the diagonal at %1 holds 0.</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 gibt es keine Kante: In Zeile %1, Spalte %2 steht 0.</source>
        <translation>There is no edge between %1 and %2: row %1, column %2 holds 0.</translation>
    </message>
    <message>
        <source>Tipp: In Zeile %1, Spalte %2 steht 1, denn %4 verbindet sie.</source>
        <translation>Hint: row %1, column %2 holds 1, because %4 joins them.</translation>
    </message>
    <message>
        <source>Tipp: In Zeile %1, Spalte %2 steht 0, denn keine Kante verbindet sie.</source>
        <translation>Hint: row %1, column %2 holds 0, because no edge joins them.</translation>
    </message>
    <message>
        <source>eingetragen</source>
        <translation>entered</translation>
    </message>
    <message>
        <source>Adjazenzmatrix: %1 von %2 Einträgen</source>
        <translation>Adjacency matrix: %1 of %2 entries</translation>
    </message>
    <message>
        <source>Geschafft: alle %1 Einträge</source>
        <translation>Done: all %1 entries</translation>
    </message>
    <message>
        <source>Baue mit Kruskal einen minimalen Spannbaum: Klicke die Kanten in der Folge an, in der sie dazukommen, oder tippe sie ein (etwa AB), die leichteste zuerst; eine Kante, die einen Kreis schlösse, bleibt weg. Bei gleichem Gewicht ist jede Folge richtig.</source>
        <translation>Build a minimum spanning tree with Kruskal: click the edges in the order in which they are added, or type them (such as AB), the lightest first; an edge that would close a circuit stays out. For equal weights any order is right.</translation>
    </message>
    <message>
        <source>Baue mit Prim ab %1 einen minimalen Spannbaum: Klicke je Schritt die leichteste Kante an, die aus dem Baum herausführt, oder tippe sie ein (etwa AB). Bei gleichem Gewicht ist jede von ihnen richtig.</source>
        <translation>Build a minimum spanning tree with Prim from %1: in each step click the lightest edge that leads out of the tree, or type it (such as AB). For equal weights any of them is right.</translation>
    </message>
    <message>
        <source>%1 gehört schon zum Baum.</source>
        <translation>%1 already belongs to the tree.</translation>
    </message>
    <message>
        <source>%1 ist eine Schlinge und gehört nie zu einem Baum.</source>
        <translation>%1 is a loop and never belongs to a tree.</translation>
    </message>
    <message>
        <source>%1 schlösse den Kreis %2: %3 und %4 sind schon verbunden.</source>
        <translation>%1 would close the circuit %2: %3 and %4 are already connected.</translation>
    </message>
    <message>
        <source>%1 schlösse einen Kreis: %2 und %3 sind schon im Baum.</source>
        <translation>%1 would close a circuit: %2 and %3 are already in the tree.</translation>
    </message>
    <message>
        <source>%1 führt nicht aus dem Baum heraus: Weder %2 noch %3 gehört schon dazu.</source>
        <translation>%1 does not lead out of the tree: neither %2 nor %3 belongs to it yet.</translation>
    </message>
    <message>
        <source>%1 ist noch nicht dran: %2 ist leichter und schließt keinen Kreis.</source>
        <translation>It is not the turn of %1 yet: %2 is lighter and closes no circuit.</translation>
    </message>
    <message>
        <source>%1 ist nicht die leichteste Kante aus dem Baum heraus: %2 ist leichter.</source>
        <translation>%1 is not the lightest edge out of the tree: %2 is lighter.</translation>
    </message>
    <message>
        <source>Richtig: %1 kommt dazu.</source>
        <translation>Right: %1 is added.</translation>
    </message>
    <message>
        <source>Richtig: %1; %2 kommt dazu.</source>
        <translation>Right: %1; %2 is added.</translation>
    </message>
    <message>
        <source>Tipp: Ein neuer Baum beginnt bei %1.</source>
        <translation>Hint: a new tree starts at %1.</translation>
    </message>
    <message>
        <source>Tipp: Als Nächstes kommt %1 dazu.</source>
        <translation>Hint: next %1 is added.</translation>
    </message>
    <message>
        <source>deine Baumkante</source>
        <translation>your tree edge</translation>
    </message>
    <message>
        <source>Dein Baum: %1, Gewicht %2</source>
        <translation>Your tree: %1, weight %2</translation>
    </message>
    <message>
        <source>Geschafft: ein minimaler Spannwald mit dem Gewicht %1</source>
        <translation>Done: a minimum spanning forest with the weight %1</translation>
    </message>
    <message>
        <source>Geschafft: ein minimaler Spannbaum mit dem Gewicht %1</source>
        <translation>Done: a minimum spanning tree with the weight %1</translation>
    </message>
    <message>
        <source>Richtig: Ein neuer Baum beginnt bei %1.</source>
        <translation>Right: a new tree starts at %1.</translation>
    </message>
    <message>
        <source>Keine Kante führt mehr aus dem Baum heraus; ein neuer Baum beginnt beim ersten Knoten außerhalb, %1.</source>
        <translation>No edge leads out of the tree any more; a new tree starts at the first node outside, %1.</translation>
    </message>
    <message>
        <source>Klicke eine Kante an oder tippe sie ein, etwa AB.</source>
        <translation>Click an edge or type it, such as AB.</translation>
    </message>
    <message>
        <source>Dieser Graph hat keine Kante zwischen zwei Knoten; es gibt nichts zu verbinden</source>
        <translation>This graph has no edge between two nodes; there is nothing to connect</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder die Baumkante dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten alphabetisch.</source>
        <translation>Run the depth-first search from %1: click the nodes in the order in which the search reaches them (or the tree edge to them), or type them. Where there are several choices, alphabetically.</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder die Baumkante dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten.</source>
        <translation>Run the depth-first search from %1: click the nodes in the order in which the search reaches them (or the tree edge to them), or type them. Where there are several choices, in the order of the list of nodes.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder die Baumkante dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten alphabetisch.</source>
        <translation>Run the breadth-first search from %1: click the nodes in the order in which the search reaches them (or the tree edge to them), or type them. Where there are several choices, alphabetically.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder die Baumkante dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten.</source>
        <translation>Run the breadth-first search from %1: click the nodes in the order in which the search reaches them (or the tree edge to them), or type them. Where there are several choices, in the order of the list of nodes.</translation>
    </message>
    <message>
        <source>Alle Knoten sind besucht: Die Suche ist fertig.</source>
        <translation>All nodes are visited: the search is finished.</translation>
    </message>
    <message>
        <source>Beide Enden von %1 sind schon besucht; eine Baumkante führt zu einem unbesuchten Knoten.</source>
        <translation>Both ends of %1 are already visited; a tree edge leads to an unvisited node.</translation>
    </message>
    <message>
        <source>%1 beginnt bei keinem besuchten Knoten; eine Baumkante führt von einem besuchten zu einem unbesuchten.</source>
        <translation>%1 does not start at a visited node; a tree edge leads from a visited node to an unvisited one.</translation>
    </message>
    <message>
        <source>Der nächste Knoten ist %1, aber die Suche kommt von %2 dorthin, nicht von %3: Die Baumkante ist %4.</source>
        <translation>The next node is %1, but the search gets there from %2, not from %3: the tree edge is %4.</translation>
    </message>
    <message>
        <source>%1 ist schon besucht.</source>
        <translation>%1 has already been visited.</translation>
    </message>
    <message>
        <source>Von den besuchten Knoten aus ist kein unbesuchter mehr erreichbar: Ein neuer Baum beginnt beim ersten unbesuchten Knoten der Liste, %2.</source>
        <translation>No unvisited node can be reached from the visited ones any more: a new tree starts at the first unvisited node of the list, %2.</translation>
    </message>
    <message>
        <source>%4 hat keinen unbesuchten Nachbarn mehr, also geht die Tiefensuche zurück zu %2. Von %2 geht es weiter, und %1 ist kein Nachbar von %2.</source>
        <translation>%4 has no unvisited neighbour left, so the depth-first search goes back to %2. It goes on from %2, and %1 is not a neighbour of %2.</translation>
    </message>
    <message>
        <source>%4 haben keinen unbesuchten Nachbarn mehr, also geht die Tiefensuche zurück zu %2. Von %2 geht es weiter, und %1 ist kein Nachbar von %2.</source>
        <translation>%4 have no unvisited neighbour left, so the depth-first search goes back to %2. It goes on from %2, and %1 is not a neighbour of %2.</translation>
    </message>
    <message>
        <source>Noch nicht zurück: %2 hat noch einen unbesuchten Nachbarn. Die Tiefensuche geht erst zurück, wenn der oberste Knoten des Stapels keinen mehr hat.</source>
        <translation>Not back yet: %2 still has an unvisited neighbour. The depth-first search goes back only when the top node of the stack has none left.</translation>
    </message>
    <message>
        <source>%1 ist kein Nachbar von %2; die Tiefensuche geht von %2, oben auf dem Stapel, zu einem unbesuchten Nachbarn weiter.</source>
        <translation>%1 is not a neighbour of %2; the depth-first search goes on from %2, on top of the stack, to an unvisited neighbour.</translation>
    </message>
    <message>
        <source>%4 hat keinen unbesuchten Nachbarn mehr und verlässt die Schlange; vorn steht jetzt %2, und %1 ist kein Nachbar von %2.</source>
        <translation>%4 has no unvisited neighbour left and leaves the queue; %2 is now at the front, and %1 is not a neighbour of %2.</translation>
    </message>
    <message>
        <source>%4 haben keinen unbesuchten Nachbarn mehr und verlassen die Schlange; vorn steht jetzt %2, und %1 ist kein Nachbar von %2.</source>
        <translation>%4 have no unvisited neighbour left and leave the queue; %2 is now at the front, and %1 is not a neighbour of %2.</translation>
    </message>
    <message>
        <source>Tipp: Als Nächstes kommt %1, über %2.</source>
        <translation>Hint: next comes %1, via %2.</translation>
    </message>
    <message>
        <source>Deine Reihenfolge: %1</source>
        <translation>Your order: %1</translation>
    </message>
    <message>
        <source>Besucht in dieser Folge: %1</source>
        <translation>Visited in this order: %1</translation>
    </message>
    <message>
        <source>Geschafft: alle %1 Knoten in der richtigen Reihenfolge</source>
        <translation>Done: all %1 nodes in the right order</translation>
    </message>
    <message>
        <source>Richtig: %1 ist besucht, über die Baumkante %2.</source>
        <translation>Right: %1 is visited, via the tree edge %2.</translation>
    </message>
    <message>
        <source>%1 beginnt nicht bei %2: Der Weg beginnt bei %2, den du als Anfang gewählt hast. Einen anderen Anfang wählst du mit einem Klick auf seinen Knoten.</source>
        <translation>%1 does not start at %2: the path starts at %2, which you chose as the start. You choose another start by clicking its node.</translation>
    </message>
    <message>
        <source>Von %2 aus sind %3 und %1 noch unbesucht; %3 kommt zuerst, weil er in der Liste der Knoten vor %1 steht.</source>
        <translation>From %2, %3 and %1 are still unvisited; %3 comes first because it stands before %1 in the list of nodes.</translation>
    </message>
    <message>
        <source>Erst kommen alle unbesuchten Nachbarn von %2 dran, der vorn in der Schlange steht; %1 ist ein Nachbar von %5, der weiter hinten steht.</source>
        <translation>First come all unvisited neighbours of %2, which is at the front of the queue; %1 is a neighbour of %5, which is further back.</translation>
    </message>
    <message>
        <source>%1 ist kein Nachbar von %2, der vorn in der Schlange steht.</source>
        <translation>%1 is not a neighbour of %2, which is at the front of the queue.</translation>
    </message>
    <message>
        <source>Diese Übung gibt es nur für ungerichtete Graphen</source>
        <translation>This exercise exists only for undirected graphs</translation>
    </message>
    <message>
        <source>In die Adjazenzmatrix gehört 0 oder 1: Tippe »%1%2 1«, wenn eine Kante %1 und %2 verbindet, sonst »%1%2 0«.</source>
        <translation>The adjacency matrix holds 0 or 1: type “%1%2 1” if an edge joins %1 and %2, otherwise “%1%2 0”.</translation>
    </message>
    <message>
        <source>Führe Dijkstra ab %1 durch, Runde für Runde wie in der Tabelle: Wähle den Knoten, der fertig wird (anklicken oder tippen, etwa »C«), dann trage für jeden Nachbarn, der noch nicht fertig ist, die vorläufige Distanz und den Vorgänger ein, etwa »D 7 C«. Zuerst »%1«.</source>
        <translation>Carry out Dijkstra from %1, round by round as in the table: choose the node that becomes final (click or type it, e.g. “C”), then enter the tentative distance and predecessor of every neighbour that is not yet final, e.g. “D 7 C”. First “%1”.</translation>
    </message>
    <message>
        <source>Nenne einen Knoten, der fertig wird, etwa »C«, oder einen Nachbarn mit Distanz und Vorgänger, etwa »D 7 C«.</source>
        <translation>Name a node that becomes final, e.g. “C”, or a neighbour with distance and predecessor, e.g. “D 7 C”.</translation>
    </message>
    <message>
        <source>Tipp: Als Nächstes wird %1 fertig: Er hat die kleinste vorläufige Distanz, %2.</source>
        <translation>Hint: %1 becomes final next: it has the smallest tentative distance, %2.</translation>
    </message>
    <message>
        <source>Tipp: Prüfe %1: %2 + %3 = %4 ist kürzer als %5, also »%6«.</source>
        <translation>Hint: check %1: %2 + %3 = %4 is shorter than %5, so “%6”.</translation>
    </message>
    <message>
        <source>Tipp: Prüfe %1: %2 + %3 = %4 ist nicht kürzer als %5, also bleibt es bei »%6«.</source>
        <translation>Hint: check %1: %2 + %3 = %4 is not shorter than %5, so it stays “%6”.</translation>
    </message>
    <message>
        <source>Die vorläufige Distanz von %1 ist %2, nicht %3.</source>
        <translation>The tentative distance of %1 is %2, not %3.</translation>
    </message>
    <message>
        <source>Der Vorgänger von %1 ist %2, nicht %3.</source>
        <translation>The predecessor of %1 is %2, not %3.</translation>
    </message>
    <message>
        <source>Richtig: %1 ist fertig mit der Distanz %2; kein Nachbar ist mehr zu prüfen.</source>
        <translation>Correct: %1 is final with distance %2; no neighbour is left to check.</translation>
    </message>
    <message>
        <source>Richtig: %1 ist fertig mit der Distanz %2. Prüfe jetzt seine Nachbarn: %3.</source>
        <translation>Correct: %1 is final with distance %2. Now check its neighbours: %3.</translation>
    </message>
    <message>
        <source>In dieser Runde werden die Nachbarn von %1 geprüft; noch offen: %2.</source>
        <translation>This round checks the neighbours of %1; still open: %2.</translation>
    </message>
    <message>
        <source>Tippe die Distanz von %1 und seinen Vorgänger, etwa »%1 %2 %3«.</source>
        <translation>Type the distance of %1 and its predecessor, e.g. “%1 %2 %3”.</translation>
    </message>
    <message>
        <source>%1 bleibt %5, denn %2 + %3 = %4 ist nicht kürzer.</source>
        <translation>%1 stays %5, because %2 + %3 = %4 is not shorter.</translation>
    </message>
    <message>
        <source>%1 wird kürzer: Über %6 sind es %2 + %3 = %4, weniger als %5.</source>
        <translation>%1 gets shorter: via %6 it is %2 + %3 = %4, less than %5.</translation>
    </message>
    <message>
        <source>Über %6 sind es %2 + %3 = %4, bisher %5: Eingetragen wird das Kleinere, nicht %7.</source>
        <translation>Via %6 it is %2 + %3 = %4, so far %5: the smaller one is entered, not %7.</translation>
    </message>
    <message>
        <source>Nenne auch den Vorgänger von %1, etwa »%1 %4 %6«.</source>
        <translation>Name the predecessor of %1 too, e.g. “%1 %4 %6”.</translation>
    </message>
    <message>
        <source>Der kürzere Weg nach %1 kommt über %6: Vorgänger ist %6.</source>
        <translation>The shorter path to %1 comes via %6: the predecessor is %6.</translation>
    </message>
    <message>
        <source>%1 bleibt %5 mit dem Vorgänger %8: Der Weg über %6 ist nicht kürzer.</source>
        <translation>%1 stays %5 with predecessor %8: the path via %6 is not shorter.</translation>
    </message>
    <message>
        <source>Richtig: %1 wird %4 über %6, denn %2 + %3 = %4 ist kürzer als %5.</source>
        <translation>Correct: %1 becomes %4 via %6, because %2 + %3 = %4 is shorter than %5.</translation>
    </message>
    <message>
        <source>Richtig: %1 bleibt %5, denn %2 + %3 = %4 ist nicht kürzer.</source>
        <translation>Correct: %1 stays %5, because %2 + %3 = %4 is not shorter.</translation>
    </message>
    <message>
        <source>Fülle die Adjazenzmatrix aus: In Zeile A, Spalte B steht 1, wenn ein Pfeil von A nach B führt, sonst 0. Tippe 0 oder 1 in die Zellen, oder unten etwa »AB 1« für Zeile A, Spalte B.</source>
        <translation>Fill in the adjacency matrix: row A, column B holds 1 if an arc leads from A to B, otherwise 0. Type 0 or 1 into the cells, or below e.g. “AB 1” for row A, column B.</translation>
    </message>
    <message>
        <source>Tipp: In Zeile %1, Spalte %2 steht 1, denn der Pfeil %4 führt von %1 nach %2.</source>
        <translation>Hint: row %1, column %2 holds 1, because the arc %4 leads from %1 to %2.</translation>
    </message>
    <message>
        <source>Tipp: In Zeile %1, Spalte %2 steht 0, denn kein Pfeil führt von %1 nach %2.</source>
        <translation>Hint: row %1, column %2 holds 0, because no arc leads from %1 to %2.</translation>
    </message>
    <message>
        <source>Der Pfeil %4 führt von %1 nach %2: In Zeile %1, Spalte %2 steht 1.</source>
        <translation>The arc %4 leads from %1 to %2: row %1, column %2 holds 1.</translation>
    </message>
    <message>
        <source>Der Pfeil %5 führt von %2 nach %1, nicht von %1 nach %2: Er steht in Zeile %2, Spalte %1. In Zeile %1, Spalte %2 steht 0.</source>
        <translation>The arc %5 leads from %2 to %1, not from %1 to %2: it belongs in row %2, column %1. Row %1, column %2 holds 0.</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 gibt es keinen Pfeil: In Zeile %1, Spalte %2 steht 0.</source>
        <translation>There is no arc between %1 and %2: row %1, column %2 holds 0.</translation>
    </message>
    <message>
        <source>Bringe die Knoten in eine topologische Reihenfolge: Klicke sie nacheinander an oder tippe sie ein. Ein Knoten darf erst kommen, wenn jeder Knoten, von dem ein Pfeil zu ihm führt, schon in der Reihenfolge steht.</source>
        <translation>Put the nodes into a topological order: click them one after another or type them. A node may come only when every node with an arc to it is already in the order.</translation>
    </message>
    <message>
        <source>Nenne einen Knoten, keinen Pfeil: Welcher Knoten kommt als Nächster?</source>
        <translation>Name a node, not an arc: which node comes next?</translation>
    </message>
    <message>
        <source>%1 steht schon in der Reihenfolge.</source>
        <translation>%1 is already in the order.</translation>
    </message>
    <message>
        <source>%1 kann noch nicht kommen: Der Pfeil %2 führt von %3 zu %1, und %3 steht noch nicht in der Reihenfolge.</source>
        <translation>%1 cannot come yet: the arc %2 leads from %3 to %1, and %3 is not in the order yet.</translation>
    </message>
    <message>
        <source>Richtig: %1 kommt an Stelle %2; jeder Pfeil zu %1 kommt von einem Knoten davor.</source>
        <translation>Correct: %1 comes in place %2; every arc to %1 comes from a node before it.</translation>
    </message>
    <message>
        <source>Tipp: In %1 führt kein Pfeil mehr von einem Knoten, der noch fehlt; %1 kann als Nächster kommen.</source>
        <translation>Hint: no arc leads into %1 from a node that is still missing; %1 can come next.</translation>
    </message>
    <message>
        <source>Pfeil von einem Knoten, der schon steht</source>
        <translation>Arc from a node already placed</translation>
    </message>
    <message>
        <source>Reihenfolge: %1</source>
        <translation>Order: %1</translation>
    </message>
    <message>
        <source>Eingangsgrade der übrigen Knoten: %1</source>
        <translation>In-degrees of the remaining nodes: %1</translation>
    </message>
    <message>
        <source>Geschafft: alle %1 Knoten in einer topologischen Reihenfolge</source>
        <translation>Done: all %1 nodes in a topological order</translation>
    </message>
    <message>
        <source>Eine topologische Reihenfolge gibt es nur in einem gerichteten Graphen</source>
        <translation>A topological order exists only in a directed graph</translation>
    </message>
    <message>
        <source>Schalte »gerichtet« ein, oder „Neue Aufgabe“ erzeugt einen Graphen, der passt.</source>
        <translation>Switch “directed” on, or “New task” creates a graph that fits.</translation>
    </message>
    <message>
        <source>Der Graph hat den Kreis %1: Keine Reihenfolge stellt jeden seiner Knoten hinter den vorigen</source>
        <translation>The graph has the cycle %1: no order puts each of its nodes after the one before</translation>
    </message>
    <message>
        <source>Entferne einen Pfeil des Kreises, oder „Neue Aufgabe“ erzeugt einen Graphen ohne Kreis.</source>
        <translation>Remove an arc of the cycle, or “New task” creates a graph without a cycle.</translation>
    </message>
    <message>
        <source>Geschafft: alle %1 Knoten, die von %2 aus entlang der Pfeile erreichbar sind, in der richtigen Reihenfolge; %3 nicht erreichbar</source>
        <translation>Done: all %1 nodes that can be reached from %2 along the arcs, in the right order; %3 not reachable</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 entlang der Pfeile durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder den Pfeil dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten alphabetisch.</source>
        <translation>Carry out the depth-first search from %1 along the arcs: click the nodes in the order in which the search reaches them (or the arc to them), or type them. Where there are several choices, alphabetically.</translation>
    </message>
    <message>
        <source>Führe die Tiefensuche ab %1 entlang der Pfeile durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder den Pfeil dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten.</source>
        <translation>Carry out the depth-first search from %1 along the arcs: click the nodes in the order in which the search reaches them (or the arc to them), or type them. Where there are several choices, in the order of the list of nodes.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 entlang der Pfeile durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder den Pfeil dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten alphabetisch.</source>
        <translation>Carry out the breadth-first search from %1 along the arcs: click the nodes in the order in which the search reaches them (or the arc to them), or type them. Where there are several choices, alphabetically.</translation>
    </message>
    <message>
        <source>Führe die Breitensuche ab %1 entlang der Pfeile durch: Klicke die Knoten in der Reihenfolge an, in der die Suche sie erreicht (oder den Pfeil dorthin), oder tippe sie ein. Bei mehreren Möglichkeiten in der Reihenfolge der Liste der Knoten.</source>
        <translation>Carry out the breadth-first search from %1 along the arcs: click the nodes in the order in which the search reaches them (or the arc to them), or type them. Where there are several choices, in the order of the list of nodes.</translation>
    </message>
    <message>
        <source>Der Pfeil %1 geht von %2 aus, und %2 ist noch nicht besucht: Die Suche folgt nur Pfeilen, die bei einem besuchten Knoten beginnen.</source>
        <translation>The arc %1 starts at %2, and %2 is not visited yet: the search follows only arcs that start at a visited node.</translation>
    </message>
    <message>
        <source>Der Pfeil %1 führt zu %3, und %3 ist schon besucht; eine Baumkante führt zu einem unbesuchten Knoten.</source>
        <translation>The arc %1 leads to %3, and %3 is already visited; a tree edge leads to an unvisited node.</translation>
    </message>
    <message>
        <source>Von %2 aus führen Pfeile zu %3 und %1, beide unbesucht; %3 kommt zuerst, weil er in der Liste der Knoten vor %1 steht.</source>
        <translation>From %2 arcs lead to %3 and %1, both unvisited; %3 comes first because it stands before %1 in the list of nodes.</translation>
    </message>
    <message>
        <source>Der Pfeil zwischen %2 und %1 führt von %1 nach %2, nicht von %2 weg: Die Suche folgt den Pfeilen nur in ihrer Richtung. Als Nächster kommt %3.</source>
        <translation>The arc between %2 and %1 leads from %1 to %2, not away from %2: the search follows the arcs only in their direction. Next comes %3.</translation>
    </message>
    <message>
        <source>Von %2, oben auf dem Stapel, führt kein Pfeil zu %1; die Tiefensuche geht entlang eines Pfeils zu %3 weiter.</source>
        <translation>No arc leads from %2, on top of the stack, to %1; the depth-first search goes on along an arc to %3.</translation>
    </message>
    <message>
        <source>Von %4 führt kein Pfeil mehr zu einem unbesuchten Knoten; die Tiefensuche geht zurück zu %2, und von %2 führt kein Pfeil zu %1, aber einer zu %3.</source>
        <translation>No arc leads from %4 to an unvisited node any more; the depth-first search goes back to %2, and no arc leads from %2 to %1, but one leads to %3.</translation>
    </message>
    <message>
        <source>Von %2, vorn in der Schlange, führt kein Pfeil zu %1; die Breitensuche geht entlang eines Pfeils zu %3 weiter.</source>
        <translation>No arc leads from %2, at the front of the queue, to %1; the breadth-first search goes on along an arc to %3.</translation>
    </message>
    <message>
        <source>Von %4 führt kein Pfeil mehr zu einem unbesuchten Knoten; vorn in der Schlange steht jetzt %2, und von %2 führt kein Pfeil zu %1, aber einer zu %3.</source>
        <translation>No arc leads from %4 to an unvisited node any more; %2 is now at the front of the queue, and no arc leads from %2 to %1, but one leads to %3.</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>Knoten %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Grad %1</source>
        <translation>degree %1</translation>
    </message>
    <message>
        <source>ungerade</source>
        <translation>odd</translation>
    </message>
    <message>
        <source>besucht</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>vorläufig</source>
        <translation>tentative</translation>
    </message>
    <message>
        <source>fertig</source>
        <translation>done</translation>
    </message>
    <message>
        <source>nicht im Ergebnis</source>
        <translation>not in the result</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <source>Kante %1</source>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>Schlinge</source>
        <translation>loop</translation>
    </message>
    <message>
        <source>Gewicht %1</source>
        <translation>weight %1</translation>
    </message>
    <message>
        <source>im Ergebnis</source>
        <translation>in the result</translation>
    </message>
    <message>
        <source>aktueller Schritt</source>
        <translation>current step</translation>
    </message>
    <message>
        <source>verworfen</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>Nummer %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>Nummern %1</source>
        <translation>numbers %1</translation>
    </message>
    <message>
        <source>%1 ist kein Knoten</source>
        <translation>%1 is not a node</translation>
    </message>
    <message>
        <source>aktuelle Zeile</source>
        <translation>current row</translation>
    </message>
    <message>
        <source>%1–%2: %3</source>
        <translation>%1–%2: %3</translation>
    </message>
    <message>
        <source>fertig: nein</source>
        <translation>final: no</translation>
    </message>
    <message>
        <source>fertig: ja</source>
        <translation>final: yes</translation>
    </message>
    <message>
        <source>kein Vorgänger</source>
        <translation>no predecessor</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>Eingangsgrad %1</source>
        <translation>in-degree %1</translation>
    </message>
    <message>
        <source>Ausgangsgrad %1</source>
        <translation>out-degree %1</translation>
    </message>
    <message>
        <source>Pfeil von %1 nach %2</source>
        <translation>Arc from %1 to %2</translation>
    </message>
    <message>
        <source>wird geprüft</source>
        <translation>being checked</translation>
    </message>
    <message>
        <source>durchgestrichen</source>
        <translation>crossed out</translation>
    </message>
    <message>
        <source>endgültig</source>
        <translation>final</translation>
    </message>
    <message>
        <source>noch einzutragen</source>
        <translation>still to fill in</translation>
    </message>
    <message>
        <source>Runde %1:</source>
        <translation>round %1:</translation>
    </message>
    <message>
        <source>hervorgehoben</source>
        <translation>highlighted</translation>
    </message>
</context>
</TS>
