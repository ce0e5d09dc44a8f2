<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation>Die Datei enthält keine Zeilen zum Importieren.</translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation>Zeile %1: zu wenige Spalten.</translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation>Zeile %1: Das Datum „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation>Zeile %1: Der Betrag „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation>%1 (ohne Kontokopf)</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Umbuchung</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation>%1 enthält keine QIF-Buchungen.</translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation>Importierte Buchung</translation>
    </message>
    <message>
        <source>The import could not start: %1</source>
        <translation>Der Import konnte nicht beginnen: %1</translation>
    </message>
    <message>
        <source>Line %1 could not be written, so nothing was imported: %2</source>
        <translation>Zeile %1 konnte nicht gespeichert werden, daher wurde nichts importiert: %2</translation>
    </message>
    <message>
        <source>The import could not be saved, so nothing was imported: %1</source>
        <translation>Der Import konnte nicht gespeichert werden, daher wurde nichts importiert: %1</translation>
    </message>
    <message>
        <source>An earlier imported transfer could not be linked, so nothing was imported: %1</source>
        <translation>Eine früher importierte Umbuchung konnte nicht verknüpft werden, daher wurde nichts importiert: %1</translation>
    </message>
    <message>
        <source>A split line of &quot;%1&quot; could not be written, so nothing was imported: %2</source>
        <translation>Eine Aufteilungszeile von „%1“ konnte nicht gespeichert werden, daher wurde nichts importiert: %2</translation>
    </message>
    <message>
        <source>A transfer could not be linked, so nothing was imported: %1</source>
        <translation>Eine Umbuchung konnte nicht verknüpft werden, daher wurde nichts importiert: %1</translation>
    </message>
    <message>
        <source>The import stopped, so nothing was imported.</source>
        <translation>Der Import wurde abgebrochen, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>Das Konto „%1“ konnte nicht angelegt werden, daher wurde nichts importiert: %2</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>Die Kategorie „%1“ konnte nicht angelegt werden, daher wurde nichts importiert: %2</translation>
    </message>
    <message>
        <source>The transaction &quot;%1&quot; of %2 could not be written, so nothing was imported: %3</source>
        <translation>Die Buchung „%1“ vom %2 konnte nicht gespeichert werden, daher wurde nichts importiert: %3</translation>
    </message>
</context>
</TS>
