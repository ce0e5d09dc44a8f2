-- Pulled rows that could not be stored yet (their account, category or
-- parent has not arrived); the sync engine retries them after every page.
CREATE TABLE IF NOT EXISTS sync_retry (
    entity_type TEXT NOT NULL,
    row_key TEXT NOT NULL,
    row_json TEXT NOT NULL,
    first_seen_at TEXT NOT NULL,
    reported INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (entity_type, row_key)
);

-- Marking a row synced changes no indexed text, so it leaves the full-text
-- index alone.
DROP TRIGGER IF EXISTS transactions_au;

CREATE TRIGGER transactions_au AFTER UPDATE OF payee, memo, check_number ON transactions
WHEN old.payee IS NOT new.payee OR old.memo IS NOT new.memo OR old.check_number IS NOT new.check_number
BEGIN
    INSERT INTO transactions_fts (transactions_fts, rowid, payee, memo, check_number)
    VALUES ('delete', old.rowid, old.payee, old.memo, old.check_number);
    INSERT INTO transactions_fts (rowid, payee, memo, check_number)
    VALUES (new.rowid, new.payee, new.memo, new.check_number);
END;

-- Pulled rows are found by the server's id.
CREATE INDEX IF NOT EXISTS idx_accounts_server_id ON accounts(server_id);
CREATE INDEX IF NOT EXISTS idx_categories_server_id ON categories(server_id);
CREATE INDEX IF NOT EXISTS idx_transactions_server_id ON transactions(server_id);
CREATE INDEX IF NOT EXISTS idx_recurring_transactions_server_id ON recurring_transactions(server_id);
CREATE INDEX IF NOT EXISTS idx_reconciliations_server_id ON reconciliations(server_id);

-- Every local change raises the row's version, so that the sync server and
-- the other devices can tell it from what they already hold: a write that
-- marks a row pending without raising the version itself gets one more.
CREATE TRIGGER IF NOT EXISTS accounts_version_au AFTER UPDATE ON accounts
WHEN new.sync_status = 'pending' AND new.version <= old.version
BEGIN
    UPDATE accounts SET version = old.version + 1 WHERE rowid = new.rowid;
END;

CREATE TRIGGER IF NOT EXISTS categories_version_au AFTER UPDATE ON categories
WHEN new.sync_status = 'pending' AND new.version <= old.version
BEGIN
    UPDATE categories SET version = old.version + 1 WHERE rowid = new.rowid;
END;

CREATE TRIGGER IF NOT EXISTS transactions_version_au AFTER UPDATE ON transactions
WHEN new.sync_status = 'pending' AND new.version <= old.version
BEGIN
    UPDATE transactions SET version = old.version + 1 WHERE rowid = new.rowid;
END;

CREATE TRIGGER IF NOT EXISTS recurring_transactions_version_au AFTER UPDATE ON recurring_transactions
WHEN new.sync_status = 'pending' AND new.version <= old.version
BEGIN
    UPDATE recurring_transactions SET version = old.version + 1 WHERE rowid = new.rowid;
END;

CREATE TRIGGER IF NOT EXISTS reconciliations_version_au AFTER UPDATE ON reconciliations
WHEN new.sync_status = 'pending' AND new.version <= old.version
BEGIN
    UPDATE reconciliations SET version = old.version + 1 WHERE rowid = new.rowid;
END;
