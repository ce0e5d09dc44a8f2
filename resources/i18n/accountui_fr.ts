<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TavrAccount::ShareMembersDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>People with access</source>
        <translation>Personnes ayant accès</translation>
    </message>
    <message>
        <source>Add people</source>
        <translation>Ajouter des personnes</translation>
    </message>
    <message>
        <source>You are not in a family group yet. Create or join one in your Tavrin account to share accounts with family members.</source>
        <translation>Vous ne faites encore partie d’aucun groupe familial. Créez-en un ou rejoignez-en un depuis votre compte Tavrin pour partager des comptes avec votre famille.</translation>
    </message>
    <message>
        <source>All group members already have access</source>
        <translation>Tous les membres du groupe ont déjà accès</translation>
    </message>
    <message>
        <source>Not shared with anyone yet.</source>
        <translation>Ce compte n’est encore partagé avec personne.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Retirer l’accès</translation>
    </message>
    <message>
        <source>Could not share with %1.</source>
        <translation>Impossible de partager avec %1.</translation>
    </message>
    <message>
        <source>Remove access?</source>
        <translation>Retirer l’accès ?</translation>
    </message>
    <message>
        <source>%1 will no longer have access. Continue?</source>
        <translation>%1 n’aura plus accès. Continuer ?</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossible de retirer l’accès à %1.</translation>
    </message>
</context>
</TS>
