<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to share account (HTTP %1)</source>
        <translation>Impossible de partager le compte (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The changes from the server could not be saved to the ledger.</source>
        <translation>Les modifications provenant du serveur n’ont pas pu être enregistrées dans le registre.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) from the server could not be saved; they will be retried at the next sync.</source>
        <translation>
            <numerusform>%n modification provenant du serveur n’a pas pu être enregistrée ; nouvel essai à la prochaine synchronisation.</numerusform>
            <numerusform>%n modifications provenant du serveur n’ont pas pu être enregistrées ; nouvel essai à la prochaine synchronisation.</numerusform>
        </translation>
    </message>
</context>
</TS>
