<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to share account (HTTP %1)</source>
        <translation>Das Konto konnte nicht freigegeben werden (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The changes from the server could not be saved to the ledger.</source>
        <translation>Die Änderungen vom Server konnten nicht im Kassenbuch gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) from the server could not be saved; they will be retried at the next sync.</source>
        <translation>
            <numerusform>%n Änderung vom Server konnte nicht gespeichert werden; sie wird bei der nächsten Synchronisierung erneut versucht.</numerusform>
            <numerusform>%n Änderungen vom Server konnten nicht gespeichert werden; sie werden bei der nächsten Synchronisierung erneut versucht.</numerusform>
        </translation>
    </message>
</context>
</TS>
