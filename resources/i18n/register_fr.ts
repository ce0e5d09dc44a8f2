<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RegisterModel</name>
    <message>
        <source>—Split—</source>
        <translation>—Ventilée—</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chk #</source>
        <translation>N° chèque</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Bénéficiaire</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Rapp.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Payee / Memo</source>
        <translation>Bénéficiaire / Mémo</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Solde initial</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>The amount "%1" is too large (at most %2).</source>
        <translation>Le montant « %1 » est trop élevé (au plus %2).</translation>
    </message>
    <message>
        <source>The amount "%1" has decimals; this account counts whole units.</source>
        <translation>Le montant « %1 » comporte des décimales ; ce compte ne compte que des unités entières.</translation>
    </message>
    <message>
        <source>The amount "%1" is not a number.</source>
        <translation>Le montant « %1 » n’est pas un nombre.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Rapprocher</translation>
    </message>
    <message>
        <source>%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above</source>
        <translation>%1 : enregistrer  |  Entrée : suivant  |  %2 : supprimer  |  %3 : mémoriser  |  ' : copier au-dessus</translation>
    </message>
    <message>
        <source>The transaction could not be saved. Your entry is still in the register.</source>
        <translation>L’opération n’a pas pu être enregistrée. Votre saisie est toujours dans le registre.</translation>
    </message>
    <message>
        <source>Could Not Save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Payee is required</source>
        <translation>Le bénéficiaire est obligatoire</translation>
    </message>
    <message>
        <source>The opening balance is changed in the account's settings</source>
        <translation>Le solde d’ouverture se modifie dans les paramètres du compte</translation>
    </message>
    <message>
        <source>Enter a payment or deposit amount</source>
        <translation>Saisissez un montant de paiement ou de dépôt</translation>
    </message>
    <message>
        <source>Transfer account not found</source>
        <translation>Compte du virement introuvable</translation>
    </message>
    <message>
        <source>A transfer needs another account</source>
        <translation>Un virement nécessite un autre compte</translation>
    </message>
    <message>
        <source>Transfers require both accounts to use the same currency</source>
        <translation>Les virements exigent que les deux comptes utilisent la même devise</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Champs effacés</translation>
    </message>
    <message>
        <source>Delete "%1" for %2?</source>
        <translation>Supprimer « %1 » de %2 ?</translation>
    </message>
    <message>
        <source>Delete transfer "%1" for %2?

Both sides of the transfer will be deleted.</source>
        <translation>Supprimer le virement « %1 » de %2 ?

Les deux côtés du virement seront supprimés.</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Supprimer l’opération</translation>
    </message>
    <message>
        <source>Could Not Delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>The transaction could not be deleted.</source>
        <translation>L’opération n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The cleared mark could not be saved.</source>
        <translation>Le pointage n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The transaction could not be saved.</source>
        <translation>L’opération n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The opening balance cannot be memorized</source>
        <translation>Le solde d’ouverture ne peut pas être mémorisé</translation>
    </message>
    <message>
        <source>Cannot memorize: source transaction has an invalid date</source>
        <translation>Mémorisation impossible : l’opération d’origine a une date non valide</translation>
    </message>
    <message>
        <source>The recurring transaction could not be saved.</source>
        <translation>L’opération récurrente n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Transaction memorized as recurring</source>
        <translation>Opération mémorisée comme récurrente</translation>
    </message>
    <message>
        <source>&amp;Insert New</source>
        <translation>&amp;Insérer une nouvelle</translation>
    </message>
    <message>
        <source>&amp;New Transaction...</source>
        <translation>&amp;Nouvelle opération...</translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Afficher les &amp;détails...</translation>
    </message>
    <message>
        <source>Edit &amp;Splits...</source>
        <translation>Modifier la &amp;ventilation...</translation>
    </message>
    <message>
        <source>&amp;Edit in Dialog...</source>
        <translation>&amp;Modifier dans une fenêtre...</translation>
    </message>
    <message>
        <source>Mark &amp;Uncleared</source>
        <translation>Marquer comme non &amp;pointée</translation>
    </message>
    <message>
        <source>Mark &amp;Cleared</source>
        <translation>Marquer comme &amp;pointée</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>Afficher les colonnes</translation>
    </message>
    <message>
        <source>Reset register layout</source>
        <translation>Réinitialiser la disposition du registre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one side of a transfer with %2.

Make it an ordinary transaction? The other side in %2 will be deleted.</source>
        <translation>« %1 » est un côté d’un virement avec %2.

En faire une opération ordinaire ? L’autre côté dans %2 sera supprimé.</translation>
    </message>
    <message>
        <source>Change Transfer</source>
        <translation>Modifier le virement</translation>
    </message>
    <message>
        <source>Create category &quot;%1&quot;?</source>
        <translation>Créer la catégorie « %1 » ?</translation>
    </message>
    <message>
        <source>Move the other side of this transfer from %1 to %2?</source>
        <translation>Déplacer l’autre côté de ce virement de %1 vers %2 ?</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>The transaction you were changing was deleted elsewhere.</source>
        <translation>L’opération que vous modifiiez a été supprimée ailleurs.</translation>
    </message>
    <message>
        <source>This account has been deleted; nothing was saved.</source>
        <translation>Ce compte a été supprimé ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>another account</source>
        <translation>un autre compte</translation>
    </message>
</context>
<context>
    <name>RegisterWriter</name>
    <message>
        <source>The database could not start the change.</source>
        <translation>La base de données n’a pas pu commencer la modification.</translation>
    </message>
    <message>
        <source>The database refused the change.</source>
        <translation>La base de données a refusé la modification.</translation>
    </message>
    <message>
        <source>The database could not complete the change.</source>
        <translation>La base de données n’a pas pu terminer la modification.</translation>
    </message>
    <message>
        <source>The category "%1" could not be created.</source>
        <translation>La catégorie « %1 » n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>A split line could not be saved.</source>
        <translation>Une ligne de ventilation n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>CategoryChoice</name>
    <message>
        <source>%1 (deleted)</source>
        <comment>category</comment>
        <translation>%1 (supprimée)</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;. Choose one from the list, or clear the field to leave it uncategorized.</source>
        <translation>Il n’existe aucune catégorie « %1 ». Choisissez-en une dans la liste ou videz le champ pour la laisser sans catégorie.</translation>
    </message>
    <message>
        <source>Unknown Category</source>
        <translation>Catégorie inconnue</translation>
    </message>
</context>
<context>
    <name>RegisterDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a date. Type it as month/day/year.</source>
        <translation>« %1 » n’est pas une date. Saisissez-la sous la forme mois/jour/année.</translation>
    </message>
</context>
</TS>