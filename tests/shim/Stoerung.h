#pragma once

// Eine Zwischenschicht über einigen Systemaufrufen, für Fehler, die sich nicht echt herstellen
// lassen (eine Platte, die bei fsync EIO meldet). Prüfprogramme binden sie als gemeinsame
// Bibliothek ein; ihre Aufrufe werden dann vor denen der libc gefunden, wie mit LD_PRELOAD.
// Ungestört reicht sie jeden Aufruf unverändert weiter.

#ifdef __cplusplus
extern "C" {
#endif

enum TStoerstelle {
  StoerFsync,
  StoerWrite,
  StoerClose,
  StoerRead,
  StoerTmpfile,  // open mit O_TMPFILE
  StoerLinkat,
  StoerRename,
  StoerFtruncate,
  StoerStellen
};

// Jeder folgende Aufruf an Stelle, der eine Datei unter Ordner betrifft, scheitert mit Fehler
// (errno). close schließt vorher wirklich, wie NFS, das den Fehler erst beim Schließen meldet.
void StoerungSetze(enum TStoerstelle Stelle, int Fehler, const char* Ordner);
// Der Aufruf an Stelle unter Ordner kehrt nicht zurück, bis der Prozess beendet wird.
void StoerungHalteAn(enum TStoerstelle Stelle, const char* Ordner);
// Jedes read auf einer Datei unter Ordner wartet vorher so viele Millisekunden.
void StoerungVerzoegereLesen(const char* Ordner, int Millisekunden);
// Alle Störungen aus.
void StoerungAus(void);
// Wie oft umask bisher aufgerufen wurde, von wem auch immer.
int StoerungUmaskAufrufe(void);

#ifdef __cplusplus
}
#endif
