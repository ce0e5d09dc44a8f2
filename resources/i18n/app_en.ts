<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Application</name>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the database.

Data directory: %1

Please check file permissions and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this version reads up to %3). It has been left unchanged.

Please use the newer version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.

Move it out of the data folder, or restore your ledger from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.

Restore it from a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ledger %1 cannot be written: %2

Check that the file is not read-only, that the disk has free space and that no other program has it open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
