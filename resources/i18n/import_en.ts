<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 could not be written, so nothing was imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import could not be saved, so nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier imported transfer could not be linked, so nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A split line of &quot;%1&quot; could not be written, so nothing was imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transfer could not be linked, so nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import stopped, so nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transaction &quot;%1&quot; of %2 could not be written, so nothing was imported: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
