<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Failed to initialize the database.

Data directory: %1

Please check file permissions and try again.</source>
        <translation>Die Datenbank konnte nicht initialisiert werden.

Datenordner: %1

Bitte prüfen Sie die Dateiberechtigungen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this version reads up to %3). It has been left unchanged.

Please use the newer version.</source>
        <translation>Das Kassenbuch %1 wurde von einer neueren Version von Tavrin Tallyworth geschrieben (Schemaversion %2; diese Version liest bis %3). Es wurde nicht verändert.

Bitte verwenden Sie die neuere Version.</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.

Move it out of the data folder, or restore your ledger from a backup.</source>
        <translation>%1 ist kein Kassenbuch von Tavrin Tallyworth. Die Datei wurde nicht verändert.

Verschieben Sie sie aus dem Datenordner oder stellen Sie Ihr Kassenbuch aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.

Restore it from a backup.</source>
        <translation>Das Kassenbuch %1 ist beschädigt und kann nicht geöffnet werden (%2). Es wurde nicht verändert.

Stellen Sie es aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The ledger %1 cannot be written: %2

Check that the file is not read-only, that the disk has free space and that no other program has it open.</source>
        <translation>Das Kassenbuch %1 kann nicht geschrieben werden: %2

Prüfen Sie, dass die Datei nicht schreibgeschützt ist, dass die Festplatte freien Platz hat und dass kein anderes Programm sie geöffnet hat.</translation>
    </message>
</context>
</TS>
