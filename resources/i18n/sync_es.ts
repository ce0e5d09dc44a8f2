<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to share account (HTTP %1)</source>
        <translation>No se pudo compartir la cuenta (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The changes from the server could not be saved to the ledger.</source>
        <translation>No se pudieron guardar en el registro los cambios del servidor.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) from the server could not be saved; they will be retried at the next sync.</source>
        <translation>
            <numerusform>No se pudo guardar %n cambio del servidor; se volverá a intentar en la próxima sincronización.</numerusform>
            <numerusform>No se pudieron guardar %n cambios del servidor; se volverá a intentar en la próxima sincronización.</numerusform>
        </translation>
    </message>
</context>
</TS>
