<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation>Le fichier ne contient aucune ligne à importer.</translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation>Ligne %1 : colonnes insuffisantes.</translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation>Ligne %1 : impossible de lire la date « %2 ».</translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation>Ligne %1 : impossible de lire le montant « %2 ».</translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation>%1 (sans en-tête de compte)</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Virement</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Non catégorisé</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation>%1 ne contient aucune opération QIF.</translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation>Opération importée</translation>
    </message>
    <message>
        <source>The import could not start: %1</source>
        <translation>L’importation n’a pas pu commencer : %1</translation>
    </message>
    <message>
        <source>Line %1 could not be written, so nothing was imported: %2</source>
        <translation>La ligne %1 n’a pas pu être enregistrée ; rien n’a donc été importé : %2</translation>
    </message>
    <message>
        <source>The import could not be saved, so nothing was imported: %1</source>
        <translation>L’importation n’a pas pu être enregistrée ; rien n’a donc été importé : %1</translation>
    </message>
    <message>
        <source>An earlier imported transfer could not be linked, so nothing was imported: %1</source>
        <translation>Un virement importé précédemment n’a pas pu être lié ; rien n’a donc été importé : %1</translation>
    </message>
    <message>
        <source>A split line of &quot;%1&quot; could not be written, so nothing was imported: %2</source>
        <translation>Une ligne de ventilation de « %1 » n’a pas pu être enregistrée ; rien n’a donc été importé : %2</translation>
    </message>
    <message>
        <source>A transfer could not be linked, so nothing was imported: %1</source>
        <translation>Un virement n’a pas pu être lié ; rien n’a donc été importé : %1</translation>
    </message>
    <message>
        <source>The import stopped, so nothing was imported.</source>
        <translation>L’importation s’est interrompue ; rien n’a donc été importé.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>Le compte « %1 » n’a pas pu être créé ; rien n’a donc été importé : %2</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>La catégorie « %1 » n’a pas pu être créée ; rien n’a donc été importé : %2</translation>
    </message>
    <message>
        <source>The transaction &quot;%1&quot; of %2 could not be written, so nothing was imported: %3</source>
        <translation>La transaction « %1 » du %2 n’a pas pu être enregistrée ; rien n’a donc été importé : %3</translation>
    </message>
</context>
</TS>
