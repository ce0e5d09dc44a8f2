<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Failed to initialize the database.

Data directory: %1

Please check file permissions and try again.</source>
        <translation>Impossible d'initialiser la base de données.

Dossier de données : %1

Vérifiez les autorisations des fichiers, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this version reads up to %3). It has been left unchanged.

Please use the newer version.</source>
        <translation>Le registre %1 a été écrit par une version plus récente de Tavrin Tallyworth (version de schéma %2 ; cette version lit jusqu’à %3). Il n’a pas été modifié.

Veuillez utiliser la version plus récente.</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.

Move it out of the data folder, or restore your ledger from a backup.</source>
        <translation>%1 n’est pas un registre Tavrin Tallyworth. Il n’a pas été modifié.

Déplacez-le hors du dossier de données ou restaurez votre registre depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.

Restore it from a backup.</source>
        <translation>Le registre %1 est endommagé et ne peut pas être ouvert (%2). Il n’a pas été modifié.

Restaurez-le depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The ledger %1 cannot be written: %2

Check that the file is not read-only, that the disk has free space and that no other program has it open.</source>
        <translation>Le registre %1 ne peut pas être écrit : %2

Vérifiez que le fichier n’est pas en lecture seule, que le disque a de la place libre et qu’aucun autre programme ne l’a ouvert.</translation>
    </message>
</context>
</TS>
