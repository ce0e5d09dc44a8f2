<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Failed to initialize the database.

Data directory: %1

Please check file permissions and try again.</source>
        <translation>No se pudo inicializar la base de datos.

Carpeta de datos: %1

Compruebe los permisos de los archivos e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this version reads up to %3). It has been left unchanged.

Please use the newer version.</source>
        <translation>El libro %1 lo escribió una versión más reciente de Tavrin Tallyworth (versión de esquema %2; esta versión lee hasta la %3). No se ha modificado.

Utilice la versión más reciente.</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.

Move it out of the data folder, or restore your ledger from a backup.</source>
        <translation>%1 no es un libro de Tavrin Tallyworth. No se ha modificado.

Sáquelo de la carpeta de datos o restaure su libro desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.

Restore it from a backup.</source>
        <translation>El libro %1 está dañado y no se puede abrir (%2). No se ha modificado.

Restáurelo desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>The ledger %1 cannot be written: %2

Check that the file is not read-only, that the disk has free space and that no other program has it open.</source>
        <translation>No se puede escribir en el libro %1: %2

Compruebe que el archivo no sea de solo lectura, que el disco tenga espacio libre y que ningún otro programa lo tenga abierto.</translation>
    </message>
</context>
</TS>
