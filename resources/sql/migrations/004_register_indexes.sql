-- The register reads an account's live rows in date order, rows of one date
-- and creation time in the order they were written: the index holds exactly
-- those rows in that order, so the read neither sorts nor visits deleted
-- rows.
CREATE INDEX IF NOT EXISTS idx_transactions_account_date
    ON transactions(account_id, date, created_at) WHERE deleted_at IS NULL;
-- Balances add up an account's live amounts from the index alone; it serves
-- every look-up by account the index it replaces served.
DROP INDEX IF EXISTS idx_transactions_account_id;
CREATE INDEX IF NOT EXISTS idx_transactions_account_live ON transactions(account_id, deleted_at, amount);
