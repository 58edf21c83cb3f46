#include "platform/embedded/StandInPackages.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/print/Extenso.h"
#include <QtCore/QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace StandIn {

namespace {

using EmbeddedSql::BoundValues;
using EmbeddedSql::ProcedureCall;
using Row = QMap<QString, Variant>;

std::vector<Row> Q(sqlite3* db, const QString& oracleSql, const BoundValues& values = {})
{
    return EmbeddedSql::QuerySql(db, OracleDialect::ToSqlite(oracleSql), values);
}

// The one value of a look-up by key: the first column of its first row, `none` without one.
Variant Q1(sqlite3* db, const QString& oracleSql, const BoundValues& values, const Variant& none)
{
    return EmbeddedSql::FirstValue(db, OracleDialect::ToSqlite(oracleSql), values, none);
}

// A routine that only reads, asked again with the same values: a search's columns ask
// for what is open of its title and its index's rate several times for every title. The
// last few answers are kept while the database is as they found it: not while this
// connection writes (its changes are not committed yet and may be undone), and only as
// long as the file's data version, which moves with every commit of any connection
// (this one's included), stays the same.
EmbeddedSql::Routine LembraLeituras(EmbeddedSql::Routine routine)
{
    struct Lembradas {
        unsigned versao = 0;
        std::vector<std::pair<std::vector<Variant>, Variant>> respostas;
    };
    auto lembradas = std::make_shared<Lembradas>();
    return [routine = std::move(routine), lembradas](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        // Without its key the routine answers null at once: nothing to keep.
        if (a.empty() || a[0].IsNullOrEmpty()) return routine(h, a);
        unsigned versao = 0;
        if (sqlite3_txn_state(h, "main") == SQLITE_TXN_WRITE ||
            sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &versao) != SQLITE_OK) {
            lembradas->respostas.clear();
            return routine(h, a);
        }
        if (versao != lembradas->versao) {
            lembradas->respostas.clear();
            lembradas->versao = versao;
        }
        const auto iguais = [&a](const std::vector<Variant>& b) {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i].VarType() != b[i].VarType() || !(a[i] == b[i])) return false;
            return true;
        };
        // The answer asked last goes to the end, so that the day's rate asked for every
        // title stays while each title's own values come and go.
        auto& respostas = lembradas->respostas;
        for (auto it = respostas.begin(); it != respostas.end(); ++it)
            if (iguais(it->first)) {
                std::rotate(it, it + 1, respostas.end());
                return respostas.back().second;
            }
        Variant resposta = routine(h, a);
        constexpr size_t kUltimas = 8;
        if (respostas.size() >= kUltimas) respostas.erase(respostas.begin());
        respostas.emplace_back(a, resposta);
        return resposta;
    };
}

void X(sqlite3* db, const QString& oracleSql, const BoundValues& values = {})
{
    EmbeddedSql::ExecSql(db, OracleDialect::ToSqlite(oracleSql), values);
}

double Num(const Row& r, const char* column)
{
    const Variant v = r.value(QString::fromLatin1(column));
    if (v.IsNullOrEmpty()) return 0;
    try { return v.ToDouble(); } catch (const EConvertError&) { return 0; }
}

QString Txt(const Row& r, const char* column)
{
    const Variant v = r.value(QString::fromLatin1(column));
    return v.IsNullOrEmpty() ? QString() : v.ToString();
}

qint64 NextVal(sqlite3* db, const char* sequence)
{
    const auto rows = Q(db, QStringLiteral("SELECT %1.NEXTVAL N FROM DUAL").arg(QLatin1String(sequence)));
    return static_cast<qint64>(Num(rows.front(), "N"));
}

[[noreturn]] void Refuse(const QString& text)
{
    throw EDatabaseError(QStringLiteral("ORA-20001: ") + text);
}

QString DateText(double days) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), TDateTime(days)); }

Variant Arg(const ProcedureCall& c, size_t i) { return i < c.args.size() ? c.args[i] : Variant(Null); }

double ArgNum(const ProcedureCall& c, size_t i, const char* what)
{
    const Variant v = Arg(c, i);
    if (v.IsNullOrEmpty()) Refuse(QStringLiteral("%1 não informado.").arg(QLatin1String(what)));
    try { return v.ToDouble(); } catch (const EConvertError&) {
        throw EDatabaseError(QStringLiteral("ORA-06502: PL/SQL: numeric or value error (%1 '%2')").arg(QLatin1String(what), v.ToString()));
    }
}

void ArgCount(const ProcedureCall& c, size_t least, size_t most, const char* name)
{
    if (c.args.size() < least || c.args.size() > most)
        throw EDatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(QLatin1String(name)));
}

QString Digits(const QString& s)
{
    QString out;
    for (QChar ch : s)
        if (ch.isDigit()) out += ch;
    return out;
}

double Round2(double v) { return std::round(v * 100.0) / 100.0; }

// ---------------------------------------------------------------- functions

QString SituacaoDescricao(const QString& situacao, const QString& tipo)
{
    const QString t = tipo.trimmed().toUpper();
    const QString s = situacao.trimmed().toUpper();
    if (t == QLatin1String("NF")) { // the electronic document
        if (s == QLatin1String("D")) return QStringLiteral("Digitação");
        if (s == QLatin1String("P")) return QStringLiteral("Em Processamento");
        if (s == QLatin1String("A")) return QStringLiteral("Autorizada");
        if (s == QLatin1String("C")) return QStringLiteral("Cancelada");
        if (s == QLatin1String("G")) return QStringLiteral("Denegada");
        if (s == QLatin1String("I")) return QStringLiteral("Inutilizada");
        if (s == QLatin1String("R")) return QStringLiteral("Rejeitada");
    } else if (t == QLatin1String("NE")) { // the purchase invoice
        if (s == QLatin1String("A")) return QStringLiteral("ABERTA");
        if (s == QLatin1String("C")) return QStringLiteral("CANCELADA");
        if (s == QLatin1String("R")) return QStringLiteral("DENEGADA");
        if (s == QLatin1String("D")) return QStringLiteral("DIVERGÊNCIAS");
        if (s == QLatin1String("V")) return QStringLiteral("ADVERTÊNCIAS");
        if (s == QLatin1String("O")) return QStringLiteral("AG. ANÁLISE");
        if (s == QLatin1String("L")) return QStringLiteral("ANALISADO");
        if (s == QLatin1String("F")) return QStringLiteral("FECHADA");
    } else { // the outgoing invoice
        if (s == QLatin1String("G")) return QStringLiteral("Gerada");
        if (s == QLatin1String("I")) return QStringLiteral("Impressa");
        if (s == QLatin1String("C")) return QStringLiteral("Cancelada");
        if (s == QLatin1String("R")) return QStringLiteral("Denegada");
        if (s == QLatin1String("P")) return QStringLiteral("Pendente");
        if (s == QLatin1String("D")) return QStringLiteral("Divergente");
    }
    return situacao;
}

QString FormaEmissaoDescricao(int forma)
{
    switch (forma) {
    case 1: return QStringLiteral("Normal");
    case 2: return QStringLiteral("Contingência FS-IA");
    case 3: return QStringLiteral("Contingência SCAN");
    case 4: return QStringLiteral("Contingência EPEC");
    case 5: return QStringLiteral("Contingência FS-DA");
    case 6: return QStringLiteral("Contingência SVC-AN");
    case 7: return QStringLiteral("Contingência SVC-RS");
    case 9: return QStringLiteral("Contingência off-line NFC-e");
    default: return QString();
    }
}

Variant Text1(const std::vector<Variant>& a, size_t i) { return i < a.size() ? a[i] : Variant(Null); }

// ---------------------------------------------------------------- invoices

struct Company {
    double code = 0;
    QString cnpj, uf, cidade;
    int ufCode = 0;
    int series = 1;
};

Company LoadCompany(sqlite3* db, double code)
{
    const auto rows = Q(db, QStringLiteral("SELECT E.CGC, E.UF, E.CIDADE, EST.CODIGO_IBGE, P.SERIE "
                                           "FROM NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO EST, NORVA_VEN.PARAMETROS P "
                                           "WHERE EST.UF(+) = E.UF AND P.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA "
                                           "AND E.CODIGO_EMPRESA = :E"),
                        {{QStringLiteral("E"), Variant(code)}});
    if (rows.empty()) Refuse(QStringLiteral("Empresa %1 não cadastrada.").arg(code));
    Company c;
    c.code = code;
    c.cnpj = Digits(Txt(rows[0], "CGC"));
    c.uf = Txt(rows[0], "UF");
    c.cidade = Txt(rows[0], "CIDADE");
    c.ufCode = static_cast<int>(Num(rows[0], "CODIGO_IBGE"));
    c.series = Num(rows[0], "SERIE") > 0 ? static_cast<int>(Num(rows[0], "SERIE")) : 1;
    return c;
}

struct InvoiceItem {
    double itemPedido = 0, produto = 0, quantidade = 0, unitario = 0;
    Variant peso; // the item's weight; null: its quantity
};

// The billed items carry the non-cumulative PIS and COFINS of a company taxed on its real
// profit (taxation 01, over the item's value), as the suite's billing works them out.
constexpr double kAliquotaPisFaturamento = 1.65;
constexpr double kAliquotaCofinsFaturamento = 7.6;

// One outgoing invoice with its electronic document, items and one receivable title
// (due in 28 days) linked to the order and to the invoice.
double CreateInvoice(sqlite3* db, const Company& company, double romaneio, double pedido, double cliente, double categoria,
                     double especie, double banco, double transportadora, double dataSaida,
                     const std::vector<InvoiceItem>& items)
{
    double total = 0, peso = 0;
    for (const InvoiceItem& i : items) {
        total += Round2(i.quantidade * i.unitario);
        peso += i.quantidade;
    }
    total = Round2(total);
    const qint64 seq = NextVal(db, "NORVA_MAT.SQ_NOTA_SAIDA");
    const qint64 numero = NextVal(db, "NORVA_MAT.SQ_NUMERO_NOTA_SAIDA");
    const qint64 idNf = NextVal(db, "NORVA_NFE.SQ_NOTA_FISCAL");
    const auto cat = Q(db, QStringLiteral("SELECT NVL(MODELO_DOCUMENTO, '55') MODELO, CFOP, DESCRICAO, ID_MODELO_DOCUMENTO_EFD, "
                                          "NVL(ESPECIE, 'NFe') ESPECIE FROM NORVA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C"),
                       {{QStringLiteral("C"), Variant(categoria)}});
    const QString modelo = cat.empty() ? QStringLiteral("55") : Txt(cat[0], "MODELO");
    // The document's model row (the category's, else the one of its code) and the species
    // the invoice is written with, as the grids of the billed invoices show them.
    const auto modeloEfd = Q(db, QStringLiteral("SELECT MIN(ID_MODELO_DOCUMENTO_EFD) ID FROM NORVA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :M"),
                             {{QStringLiteral("M"), Variant(modelo)}});
    const Variant idModelo = !cat.empty() && Num(cat[0], "ID_MODELO_DOCUMENTO_EFD") != 0 ? Variant(Num(cat[0], "ID_MODELO_DOCUMENTO_EFD"))
                             : modeloEfd.empty()                                   ? Variant(Null)
                                                                                   : modeloEfd[0].value(QStringLiteral("ID"));
    const QString especieNota = cat.empty() ? QStringLiteral("NFe") : Txt(cat[0], "ESPECIE");
    // The recipient as the customer's record has it, the operation by the category's CFOP
    // (the interstate one for a customer of another state) and the issuer's municipality.
    const auto cli = Q(db, QStringLiteral("SELECT ID_ENTIDADE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_CIDADE, "
                                          "INSCRICAO_ESTADUAL FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                       {{QStringLiteral("C"), Variant(cliente)}});
    const Row destino = cli.empty() ? Row() : cli[0];
    // The street and its number apart, as the document's address takes them: a register
    // whose street still carries the number after a comma ("AVENIDA X, 2100") and has no
    // number of its own gives that number.
    QString logradouro = Txt(destino, "ENDERECO").trimmed(), numeroDestino = Txt(destino, "NUMERO").trimmed();
    if (numeroDestino.isEmpty()) {
        const qsizetype virgula = logradouro.lastIndexOf(QLatin1Char(','));
        const QString depois = virgula < 0 ? QString() : logradouro.mid(virgula + 1).trimmed();
        if (!depois.isEmpty() && depois.size() <= 10 && depois.at(0).isDigit()) {
            numeroDestino = depois;
            logradouro = logradouro.left(virgula).trimmed();
        }
    }
    auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? Variant(Null) : Variant(t); };
    // The load list's freight: its carrier, freight mode and vehicle go on the document.
    const auto carga = Q(db, QStringLiteral("SELECT CODIGO_MODALIDADE_FRETE, PLACA_VEICULO, UF_PLACA FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"),
                         {{QStringLiteral("R"), Variant(romaneio)}});
    const Row frete = carga.empty() ? Row() : carga[0];
    QString cfop = cat.empty() ? QString() : Digits(Txt(cat[0], "CFOP"));
    if (cfop.size() == 4 && !Txt(destino, "UF").isEmpty() && Txt(destino, "UF") != company.uf && cfop.startsWith(QLatin1Char('5')))
        cfop[0] = QLatin1Char('6');
    const QString natureza = cfop.isEmpty() ? QString() : (cfop + QLatin1Char(' ') + Txt(cat[0], "DESCRICAO")).left(60);
    const auto municipio = Q(db, QStringLiteral("SELECT MIN(CODIGO_MUNICIPIO_IBGE) M FROM NORVA_FIN.CIDADE WHERE DESCRICAO = :CIDADE AND UF = :UF"),
                             {{QStringLiteral("CIDADE"), Variant(company.cidade)}, {QStringLiteral("UF"), Variant(company.uf)}});
    const Variant municipioEmitente = municipio.empty() ? Variant(Null) : municipio[0].value(QStringLiteral("M"));
    // The key is made from the very values the invoice row carries, so that the document
    // built from the row later (issue date, number, series, the stored numeric code) yields
    // the same key. The numeric code is random, as the authority asks, and never the number.
    const double emissao = static_cast<double>(Num(Q(db, QStringLiteral("SELECT SYSDATE D FROM DUAL")).front(), "D"));
    // The goods leave on the billing date, never before the document is issued: billed
    // for today, they leave at the issue.
    const double saida = std::max(emissao, dataSaida);
    qint64 codigo = 0;
    do codigo = QRandomGenerator::global()->bounded(10000000, 100000000);
    while (codigo == numero);
    const QString chave = AccessKey(company.ufCode, emissao, company.cnpj, modelo, company.series, numero, 1, codigo);
    auto num = [](double v) { return v == 0 ? Variant(Null) : Variant(v); };
    X(db, QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, EMITENTE, MODELO, SERIE, NUMERO_DOCUMENTO, "
                         "DATA_EMISSAO, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO, VALOR_TOTAL, USUARIO_CRIACAO, DATA_CRIACAO, "
                         "ESPECIE, TIPO_DOCUMENTO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DATA_SAIDA_ENTRADA, PESO_BRUTO, SENHA_CHAVE_ACESSO, "
                         "NATUREZA_OPERACAO, CODIGO_MUNICIPIO_EMITENTE, FINALIDADE_EMISSAO, CATEGORIA, VALOR_PRODUTOS, "
                         "ID_ENTIDADE_DEST, LOGRADOURO_DEST, NUMERO_DEST, BAIRRO_DEST, MUNICIPIO_DEST, UF_DEST, CEP_DEST, "
                         "CODIGO_MUNICIPIO_DEST, INSCRICAO_ESTADUAL_DEST, INDICADOR_IE_DEST, ID_MODELO_DOCUMENTO_EFD, "
                         "NOME_DEST, CNPJ_CPF_DEST, PESO_LIQUIDO, SEQUENCIAL_TRANSPORTADORA, CODIGO_MODALIDADE_FRETE, PLACA, UF_PLACA) "
                         "VALUES (:ID, :E, 0, :MODELO, :SERIE, :NUMERO, :EMISSAO, 'D', 1, :CHAVE, :TOTAL, USER, SYSDATE, "
                         ":ESPECIE_NOTA, 1, :ROMANEIO, :PEDIDO, :SAIDA, :PESO, :CODIGO, :NATUREZA, :MUNICIPIO, 1, :CATEGORIA, :TOTAL, "
                         ":DEST, :ENDERECO, :NRO, :BAIRRO, :CIDADE, :UF, :CEP, :MUNDEST, :IE, :INDIE, :ID_MODELO, "
                         ":NOME_DEST, :CNPJ_DEST, :PESO, :TRANSPORTADORA, :MODALIDADE, :PLACA, :UF_PLACA)"),
      {{QStringLiteral("ID"), Variant(idNf)}, {QStringLiteral("ESPECIE_NOTA"), Variant(especieNota)},
       {QStringLiteral("NOME_DEST"), destino.value(QStringLiteral("RAZAO_SOCIAL"))},
       {QStringLiteral("CNPJ_DEST"), textoOuNulo(Digits(Txt(destino, "CGC")))},
       {QStringLiteral("TRANSPORTADORA"), num(transportadora)}, {QStringLiteral("MODALIDADE"), frete.value(QStringLiteral("CODIGO_MODALIDADE_FRETE"))},
       {QStringLiteral("PLACA"), frete.value(QStringLiteral("PLACA_VEICULO"))}, {QStringLiteral("UF_PLACA"), frete.value(QStringLiteral("UF_PLACA"))},
       {QStringLiteral("SAIDA"), Variant(TDateTime(saida))},
       {QStringLiteral("ID_MODELO"), idModelo},
       {QStringLiteral("NATUREZA"), natureza.isEmpty() ? Variant(Null) : Variant(natureza)},
       {QStringLiteral("MUNICIPIO"), municipioEmitente}, {QStringLiteral("CATEGORIA"), num(categoria)},
       {QStringLiteral("DEST"), destino.value(QStringLiteral("ID_ENTIDADE"))},
       {QStringLiteral("ENDERECO"), textoOuNulo(logradouro)},
       {QStringLiteral("NRO"), textoOuNulo(numeroDestino)}, {QStringLiteral("BAIRRO"), destino.value(QStringLiteral("BAIRRO"))},
       {QStringLiteral("CIDADE"), destino.value(QStringLiteral("CIDADE"))}, {QStringLiteral("UF"), destino.value(QStringLiteral("UF"))},
       {QStringLiteral("CEP"), destino.value(QStringLiteral("CEP"))}, {QStringLiteral("MUNDEST"), destino.value(QStringLiteral("CODIGO_CIDADE"))},
       {QStringLiteral("IE"), destino.value(QStringLiteral("INSCRICAO_ESTADUAL"))},
       {QStringLiteral("INDIE"), Txt(destino, "INSCRICAO_ESTADUAL").isEmpty() ? Variant(9.0) : Variant(1.0)}, {QStringLiteral("EMISSAO"), Variant(TDateTime(emissao))},
       {QStringLiteral("CODIGO"), Variant(codigo)}, {QStringLiteral("E"), Variant(company.code)}, {QStringLiteral("MODELO"), Variant(modelo)},
       {QStringLiteral("SERIE"), Variant(company.series)}, {QStringLiteral("NUMERO"), Variant(numero)},
       {QStringLiteral("CHAVE"), Variant(chave)}, {QStringLiteral("TOTAL"), Variant(total)},
       {QStringLiteral("ROMANEIO"), Variant(romaneio)}, {QStringLiteral("PEDIDO"), Variant(pedido)},
       {QStringLiteral("DATA"), Variant(dataSaida)}, {QStringLiteral("PESO"), Variant(peso)}});
    X(db, QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                         "SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, ID_NOTA_FISCAL, DATA_EMISSAO, DATA_SAIDA, SITUACAO, ORIGEM, "
                         "TOTAL_PRODUTOS, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, "
                         "SEQUENCIAL_TRANSPORTADORA, USUARIO_CRIACAO, DATA_CRIACAO, ESPECIE) "
                         "VALUES (:SEQ, :NUMERO, :SERIE, :E, :PEDIDO, :ROMANEIO, :CLIENTE, :ID, SYSDATE, :DATA, 'G', 'A', "
                         ":TOTAL, :TOTAL, :PESO, :PESO, :CATEGORIA, :ESPECIE, :TRANSPORTADORA, USER, SYSDATE, :ESPECIE_NOTA)"),
      {{QStringLiteral("SEQ"), Variant(seq)}, {QStringLiteral("ESPECIE_NOTA"), Variant(especieNota)}, {QStringLiteral("NUMERO"), Variant(numero)}, {QStringLiteral("SERIE"), Variant(company.series)},
       {QStringLiteral("E"), Variant(company.code)}, {QStringLiteral("PEDIDO"), Variant(pedido)}, {QStringLiteral("ROMANEIO"), Variant(romaneio)},
       {QStringLiteral("CLIENTE"), Variant(cliente)}, {QStringLiteral("ID"), Variant(idNf)}, {QStringLiteral("DATA"), Variant(dataSaida)},
       {QStringLiteral("TOTAL"), Variant(total)}, {QStringLiteral("PESO"), Variant(peso)}, {QStringLiteral("CATEGORIA"), num(categoria)},
       {QStringLiteral("ESPECIE"), num(especie)}, {QStringLiteral("TRANSPORTADORA"), num(transportadora)}});
    int numeroItem = 0;
    for (const InvoiceItem& i : items) {
        ++numeroItem;
        const auto produto = Q(db, QStringLiteral("SELECT UNIDADE FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P"),
                               {{QStringLiteral("P"), Variant(i.produto)}});
        const BoundValues v{{QStringLiteral("NITEM"), Variant(numeroItem)}, {QStringLiteral("CFOP"), cfop.isEmpty() ? Variant(Null) : Variant(cfop)},
                            {QStringLiteral("UNIDADE"), produto.empty() ? Variant(Null) : produto[0].value(QStringLiteral("UNIDADE"))},{QStringLiteral("ITEM"), Variant(NextVal(db, "NORVA_VEN.SQ_ITEM_SAIDA_PRODUTO"))},
                            {QStringLiteral("NF_ITEM"), Variant(NextVal(db, "NORVA_NFE.SQ_ITEM_NOTA"))},
                            {QStringLiteral("SEQ"), Variant(seq)}, {QStringLiteral("ID"), Variant(idNf)},
                            {QStringLiteral("ITEM_PEDIDO"), num(i.itemPedido)}, {QStringLiteral("PRODUTO"), Variant(i.produto)},
                            {QStringLiteral("QTD"), Variant(i.quantidade)}, {QStringLiteral("UNITARIO"), Variant(i.unitario)},
                            {QStringLiteral("PESO"), i.peso.IsNullOrEmpty() ? Variant(i.quantidade) : i.peso},
                            {QStringLiteral("TOTAL"), Variant(Round2(i.quantidade * i.unitario))},
                            {QStringLiteral("PIS"), Variant(Round2(Round2(i.quantidade * i.unitario) * kAliquotaPisFaturamento / 100))},
                            {QStringLiteral("COFINS"), Variant(Round2(Round2(i.quantidade * i.unitario) * kAliquotaCofinsFaturamento / 100))},
                            {QStringLiteral("ALIQ_PIS"), Variant(kAliquotaPisFaturamento)},
                            {QStringLiteral("ALIQ_COFINS"), Variant(kAliquotaCofinsFaturamento)}};
        X(db, QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
                             "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
                             "VALUES (:ITEM, :SEQ, :ITEM_PEDIDO, :PRODUTO, :QTD, :PESO, :UNITARIO, 'U')"), v);
        X(db, QStringLiteral("INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_TOTAL, "
                             "NUMERO_ITEM, CFOP, VALOR_UNITARIO, CST_ICMS, MODALIDADE_ICMS, UNIDADE_MEDIDA, SEQUENCIAL_ITEM_PEDIDO, "
                             "PIS_CST, BASE_PIS, ALIQUOTA_PIS, VALOR_PIS, COFINS_CST, BASE_COFINS, ALIQUOTA_COFINS, VALOR_COFINS) "
                             "VALUES (:NF_ITEM, :ID, :PRODUTO, :QTD, :TOTAL, :NITEM, :CFOP, :UNITARIO, '000', 3, :UNIDADE, :ITEM_PEDIDO, "
                             "'01', :TOTAL, :ALIQ_PIS, :PIS, '01', :TOTAL, :ALIQ_COFINS, :COFINS)"), v);
    }
    const qint64 titulo = NextVal(db, "NORVA_FIN.SQ_TITULO_RECEBER");
    const auto conta = Q(db, QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :B"),
                         {{QStringLiteral("B"), Variant(banco)}});
    // The title belongs to the billing company, which is also its local company (the payee
    // a boleto names).
    X(db, QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                         "NUMERO_TITULO, PARCELA, VALOR, VALOR_ICMSST_ANTECIPADO, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
                         "SEQUENCIAL_CONTA_CORRENTE, SITUACAO, USUARIO_CRIACAO, DATA_CRIACAO) "
                         "VALUES (:T, :E, :E, :CLIENTE, :NUMERO, 1, :TOTAL, 0, :DATA, :DATA + 28, :ESPECIE, :BANCO, :CONTA, 'A', USER, SYSDATE)"),
      {{QStringLiteral("T"), Variant(titulo)}, {QStringLiteral("E"), Variant(company.code)}, {QStringLiteral("CLIENTE"), Variant(cliente)},
       {QStringLiteral("NUMERO"), Variant(QStringLiteral("%1-1").arg(numero))}, {QStringLiteral("TOTAL"), Variant(total)},
       {QStringLiteral("DATA"), Variant(std::floor(dataSaida))}, {QStringLiteral("ESPECIE"), num(especie)},
       {QStringLiteral("BANCO"), num(banco)},
       {QStringLiteral("CONTA"), conta.empty() ? Variant(Null) : conta[0].value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))}});
    X(db, QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
                         "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :PEDIDO, :SEQ)"),
      {{QStringLiteral("T"), Variant(titulo)}, {QStringLiteral("PEDIDO"), num(pedido)}, {QStringLiteral("SEQ"), Variant(seq)}});
    return static_cast<double>(seq);
}

bool ControlsBillingDate(sqlite3* db, double company)
{
    const auto p = Q(db, QStringLiteral("SELECT NVL(ATIVAR_CONTROLE_DT_FATURAMENTO, 0) C FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"),
                     {{QStringLiteral("E"), Variant(company)}});
    return !p.empty() && Num(p[0], "C") == 1;
}

QString DateSituation(sqlite3* db, double company, double date)
{
    const auto r = Q(db, QStringLiteral("SELECT SITUACAO FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO "
                                        "WHERE CODIGO_EMPRESA = :E AND TRUNC(DATA_FATURAMENTO) = :D"),
                     {{QStringLiteral("E"), Variant(company)}, {QStringLiteral("D"), Variant(std::floor(date))}});
    return r.empty() ? QString() : Txt(r[0], "SITUACAO");
}

// NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(romaneio [, data]): one invoice per approved
// order of the load list that has items to bill; orders and items become 'F'.
void Faturamento(ProcedureCall& c)
{
    ArgCount(c, 1, 2, "FATURAMENTO");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const auto ro = Q(c.db, QStringLiteral("SELECT CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_TRANSPORTADORA FROM NORVA_VEN.ROMANEIO "
                                           "WHERE SEQUENCIAL_ROMANEIO = :R"),
                      {{QStringLiteral("R"), Variant(romaneio)}});
    if (ro.empty()) Refuse(QStringLiteral("Romaneio %1 não encontrado.").arg(romaneio));
    if (Txt(ro[0], "SITUACAO") == QLatin1String("C")) Refuse(QStringLiteral("Romaneio %1 está cancelado.").arg(romaneio));
    const Company company = LoadCompany(c.db, Num(ro[0], "CODIGO_EMPRESA"));
    const Variant dataArg = Arg(c, 1);
    const double data = dataArg.IsNullOrEmpty() ? BillingDate(c.db, company.code) : std::floor(dataArg.ToDouble());
    if (ControlsBillingDate(c.db, company.code) && DateSituation(c.db, company.code, data) != QLatin1String("A"))
        Refuse(QStringLiteral("A data de faturamento %1 não está aberta.").arg(DateText(data)));

    const BoundValues r{{QStringLiteral("R"), Variant(romaneio)}};
    const auto pedidos = Q(c.db, QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO, "
                                                "P.ID_ESPECIE_COBRANCA, P.CODIGO_BANCO FROM NORVA_VEN.PEDIDO P "
                                                "WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO NOT IN ('C', 'F', 'E') "
                                                "AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                                                "AND I.QUANTIDADE_FATURAR > 0) ORDER BY P.SEQUENCIAL_PEDIDO"), r);
    if (pedidos.empty()) {
        const auto situacoes = Q(c.db, QStringLiteral("SELECT SUM(DECODE(SITUACAO, 'F', 1, 0)) F, SUM(DECODE(SITUACAO, 'C', 0, 1)) N "
                                                      "FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"), r);
        if (Num(situacoes[0], "F") > 0) Refuse(QStringLiteral("Romaneio %1 já faturado.").arg(romaneio));
        if (Num(situacoes[0], "N") > 0)
            Refuse(QStringLiteral("Romaneio %1 não possui pedidos aprovados com itens a faturar.").arg(romaneio));
        return; // a master without orders of its own
    }
    for (const Row& p : pedidos) {
        const double pedido = Num(p, "SEQUENCIAL_PEDIDO");
        const BoundValues pv{{QStringLiteral("P"), Variant(pedido)}};
        std::vector<InvoiceItem> items;
        for (const Row& i : Q(c.db, QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_FATURAR, VALOR_UNITARIO, PESO_EXPEDIDO "
                                                   "FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND QUANTIDADE_FATURAR > 0 "
                                                   "ORDER BY SEQUENCIAL_ITEM_PEDIDO"), pv))
            items.push_back({Num(i, "SEQUENCIAL_ITEM_PEDIDO"), Num(i, "SEQUENCIAL_PRODUTO"), Num(i, "QUANTIDADE_FATURAR"), Num(i, "VALOR_UNITARIO"),
                             i.value(QStringLiteral("PESO_EXPEDIDO"))});
        CreateInvoice(c.db, company, romaneio, pedido, Num(p, "CODIGO_CLIENTE"), Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO"),
                      Num(p, "ID_ESPECIE_COBRANCA"), Num(p, "CODIGO_BANCO"), Num(ro[0], "SEQUENCIAL_TRANSPORTADORA"), data, items);
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET SITUACAO = 'F' "
                               "WHERE SEQUENCIAL_PEDIDO = :P AND QUANTIDADE_FATURAR > 0"), pv);
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P"), pv);
    }
}

// NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(romaneio, nota): the container orders
// of the load list are billed by an invoice issued beforehand.
void FaturamentoAntecipado(ProcedureCall& c)
{
    ArgCount(c, 2, 2, "FATURAMENTO_ANTECIPADO");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const double nota = ArgNum(c, 1, "Nota Fiscal Antecipada");
    const BoundValues v{{QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("N"), Variant(nota)}};
    const auto ns = Q(c.db, QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), v);
    if (ns.empty()) Refuse(QStringLiteral("Nota Fiscal Antecipada %1 não encontrada.").arg(nota));
    if (Txt(ns[0], "SITUACAO") == QLatin1String("C")) Refuse(QStringLiteral("Nota Fiscal Antecipada %1 está cancelada.").arg(nota));
    const QString pedidos = QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P, NORVA_VEN.CONTAINER C "
                                           "WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R "
                                           "AND NVL(C.FATURAMENTO_ANTECIPADO, 0) <> 0 AND P.SITUACAO NOT IN ('C', 'F')");
    if (Q(c.db, pedidos, v).empty()) Refuse(QStringLiteral("Romaneio %1 não possui pedidos de faturamento antecipado a faturar.").arg(romaneio));
    // The invoice is used up by the first order it bills.
    X(c.db, QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NVL(SEQUENCIAL_ROMANEIO, :R), "
                           "SEQUENCIAL_PEDIDO_FATURADO = (") + QString(pedidos).replace(QLatin1String("SELECT P.SEQUENCIAL_PEDIDO"), QLatin1String("SELECT MIN(P.SEQUENCIAL_PEDIDO)")) +
                               QStringLiteral(") WHERE SEQUENCIAL_NOTA_SAIDA = :N"), v);
    X(c.db, QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET SITUACAO = 'F' "
                           "WHERE SEQUENCIAL_PEDIDO IN (") + pedidos + QStringLiteral(")"), v);
    X(c.db, QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO IN (") + pedidos + QStringLiteral(")"), v);
}

// NORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT(romaneio, data): one invoice per butcher
// distribution (with items) of the load list's orders not yet invoiced.
void GeraNotaMarchant(ProcedureCall& c)
{
    ArgCount(c, 1, 2, "GERA_NOTA_MARCHANT");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const auto ro = Q(c.db, QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"),
                      {{QStringLiteral("R"), Variant(romaneio)}});
    if (ro.empty()) Refuse(QStringLiteral("Romaneio %1 não encontrado.").arg(romaneio));
    const Company company = LoadCompany(c.db, Num(ro[0], "CODIGO_EMPRESA"));
    const Variant dataArg = Arg(c, 1);
    const double data = dataArg.IsNullOrEmpty() ? BillingDate(c.db, company.code) : std::floor(dataArg.ToDouble());
    const auto distribuicoes = Q(c.db, QStringLiteral(
        "SELECT D.ID_DISTRIBUICAO_MARCHANT, D.SEQUENCIAL_PEDIDO, D.CODIGO_CLIENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO, "
        "P.ID_ESPECIE_COBRANCA, P.CODIGO_BANCO FROM NORVA_VEN.DISTRIBUICAO_MARCHANT D, NORVA_VEN.PEDIDO P "
        "WHERE P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R AND NVL(D.SITUACAO, 'A') <> 'F' "
        "AND EXISTS (SELECT 1 FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM I WHERE I.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT) "
        "ORDER BY D.ID_DISTRIBUICAO_MARCHANT"), {{QStringLiteral("R"), Variant(romaneio)}});
    for (const Row& d : distribuicoes) {
        const BoundValues dv{{QStringLiteral("D"), d.value(QStringLiteral("ID_DISTRIBUICAO_MARCHANT"))}};
        std::vector<InvoiceItem> items;
        for (const Row& i : Q(c.db, QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO FROM NORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM "
                                                   "WHERE ID_DISTRIBUICAO_MARCHANT = :D"), dv))
            items.push_back({0, Num(i, "SEQUENCIAL_PRODUTO"), Num(i, "QUANTIDADE"), Num(i, "VALOR_UNITARIO"), Variant()});
        CreateInvoice(c.db, company, romaneio, Num(d, "SEQUENCIAL_PEDIDO"), Num(d, "CODIGO_CLIENTE"), Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO"),
                      Num(d, "ID_ESPECIE_COBRANCA"), Num(d, "CODIGO_BANCO"), Num(ro[0], "SEQUENCIAL_TRANSPORTADORA"), data, items);
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.DISTRIBUICAO_MARCHANT SET SITUACAO = 'F' WHERE ID_DISTRIBUICAO_MARCHANT = :D"), dv);
    }
}

// NORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO / FECHAR_DATA_FATURAMENTO.
void AbrirDataFaturamento(ProcedureCall& c)
{
    ArgCount(c, 2, 2, "ABRIR_DATA_FATURAMENTO");
    const double empresa = Arg(c, 0).IsNullOrEmpty() ? 0 : Arg(c, 0).ToDouble();
    if (empresa <= 0) Refuse(QStringLiteral("Selecione uma empresa para abrir a data de faturamento."));
    const double data = std::floor(ArgNum(c, 1, "Data de faturamento"));
    const BoundValues v{{QStringLiteral("E"), Variant(empresa)}, {QStringLiteral("D"), Variant(data)}};
    if (DateSituation(c.db, empresa, data) == QLatin1String("A"))
        Refuse(QStringLiteral("A data de faturamento %1 já está aberta.").arg(DateText(data)));
    const auto outra = Q(c.db, QStringLiteral("SELECT DATA_FATURAMENTO FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO "
                                              "WHERE CODIGO_EMPRESA = :E AND SITUACAO = 'A' AND TRUNC(DATA_FATURAMENTO) <> :D"), v);
    if (!outra.empty())
        Refuse(QStringLiteral("A data de faturamento %1 ainda está aberta. Feche-a antes de abrir outra.")
                   .arg(DateText(outra[0].value(QStringLiteral("DATA_FATURAMENTO")).ToDouble())));
    if (DateSituation(c.db, empresa, data).isEmpty()) {
        BoundValues ins = v;
        ins.insert(QStringLiteral("ID"), Variant(NextVal(c.db, "NORVA_FIS.SQ_CONTROLE_DATA_FATURAMENTO")));
        X(c.db, QStringLiteral("INSERT INTO NORVA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, "
                               "DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, SITUACAO) VALUES (:ID, :E, :D, USER, SYSDATE, 'A')"), ins);
    } else {
        X(c.db, QStringLiteral("UPDATE NORVA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'A', USUARIO_ABERTURA = USER, DATA_ABERTURA = SYSDATE, "
                               "USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL WHERE CODIGO_EMPRESA = :E AND TRUNC(DATA_FATURAMENTO) = :D"), v);
    }
}

void FecharDataFaturamento(ProcedureCall& c)
{
    ArgCount(c, 2, 2, "FECHAR_DATA_FATURAMENTO");
    const double empresa = Arg(c, 0).IsNullOrEmpty() ? 0 : Arg(c, 0).ToDouble();
    if (empresa <= 0) Refuse(QStringLiteral("Selecione uma empresa para fechar a data de faturamento."));
    const double data = std::floor(ArgNum(c, 1, "Data de faturamento"));
    const QString situacao = DateSituation(c.db, empresa, data);
    if (situacao == QLatin1String("F")) Refuse(QStringLiteral("A data de faturamento %1 já está fechada.").arg(DateText(data)));
    if (situacao != QLatin1String("A")) Refuse(QStringLiteral("A data de faturamento %1 não foi aberta.").arg(DateText(data)));
    X(c.db, QStringLiteral("UPDATE NORVA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'F', USUARIO_FECHAMENTO = USER, DATA_FECHAMENTO = SYSDATE "
                           "WHERE CODIGO_EMPRESA = :E AND TRUNC(DATA_FATURAMENTO) = :D"),
      {{QStringLiteral("E"), Variant(empresa)}, {QStringLiteral("D"), Variant(data)}});
}

// NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(romaneio, flag): an open MDF-e of the load
// list's invoices, numbered, when it has none yet.
void FaturarMdfeRomaneio(ProcedureCall& c)
{
    ArgCount(c, 1, 2, "FATURAR_MDFE_ROMANEIO");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const BoundValues r{{QStringLiteral("R"), Variant(romaneio)}};
    const auto ro = Q(c.db, QStringLiteral("SELECT CODIGO_EMPRESA, PLACA_VEICULO PLACA FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"), r);
    if (ro.empty()) Refuse(QStringLiteral("Romaneio %1 não encontrado.").arg(romaneio));
    if (!Q(c.db, QStringLiteral("SELECT 1 FROM NORVA_FIS.V_MDFE WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO_MDFE, 'D') NOT IN ('C', 'G')"), r).empty())
        return;
    const auto notas = Q(c.db, QStringLiteral("SELECT COUNT(*) N, SUM(NS.VALOR_TOTAL) VALOR, SUM(NS.PESO_BRUTO) PESO, MIN(CL.UF) UF "
                                              "FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE CL WHERE CL.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE "
                                              "AND NS.SEQUENCIAL_ROMANEIO = :R AND NS.SITUACAO <> 'C'"), r);
    if (Num(notas[0], "N") == 0) Refuse(QStringLiteral("Romaneio %1 não possui notas fiscais para o MDF-e.").arg(romaneio));
    const Company company = LoadCompany(c.db, Num(ro[0], "CODIGO_EMPRESA"));
    X(c.db, QStringLiteral("INSERT INTO NORVA_FIS.V_MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO_MDFE, SITUACAO_FECHAMENTO, "
                           "EMITENTE, VALOR_TOTAL, PESO_TOTAL, MODELO, SERIE, NUMERO_MDFE, DATA_EMISSAO, DATA_CRIACAO, USUARIO_CRIACAO, "
                           "FORMA_EMISSAO, PLACA_VEICULO_1, TIPO_TRANSPORTADOR) "
                           "VALUES (:ID, :E, :R, 'D', 'A', 0, :VALOR, :PESO, '58', 1, :NUMERO, SYSDATE, SYSDATE, USER, 1, :PLACA, 'NS')"),
      {{QStringLiteral("ID"), Variant(NextVal(c.db, "NORVA_FIS.SQ_MDFE"))}, {QStringLiteral("E"), Variant(company.code)},
       {QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("VALOR"), notas[0].value(QStringLiteral("VALOR"))},
       {QStringLiteral("PESO"), notas[0].value(QStringLiteral("PESO"))}, {QStringLiteral("NUMERO"), Variant(NextVal(c.db, "NORVA_FIS.SQ_NUMERO_MDFE"))},
       {QStringLiteral("PLACA"), ro[0].value(QStringLiteral("PLACA"))}});
}

// NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(cliente, empresa, atualizou): a new row of the
// client's replicated credit history from its live figures; atualizou := 1.
void AtualizaHistCreditoCliente(ProcedureCall& c)
{
    ArgCount(c, 3, 3, "ATUALIZA_HIST_CREDITO_CLIENTE");
    const BoundValues v{{QStringLiteral("C"), Variant(ArgNum(c, 0, "Cliente"))}};
    const auto id = Q(c.db, QStringLiteral("SELECT NVL(MAX(ID_HISTORICO_LIMITE_CREDITO), 0) + 1 N FROM NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL"));
    X(c.db, QStringLiteral("INSERT INTO NORVA_VEN.HISTORICO_LIMITE_CREDITO_RPL (ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE, DATA_ATUALIZACAO, "
                           "VALOR_CREDITO_TOTAL, VALOR_DEBITO_FINANCEIRO, VALOR_DEBITO_PEDIDOS_PENDENTES, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, "
                           "OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO) "
                           "SELECT :ID, :C, SYSDATE, L, D, P, D + P, L - D - P, 'LIMITE ATUALIZADO', 1 FROM "
                           "(SELECT NVL(NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO(:C), 0) L, NORVA_FIN.PKG_CLIENTE.VALOR_DEBITO(:C) D, "
                           "NORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(:C, 0, 0) P FROM DUAL)"),
      {{QStringLiteral("ID"), Variant(Num(id.front(), "N"))}, {QStringLiteral("C"), v.value(QStringLiteral("C"))}});
    c.SetOut(2, Variant(1.0));
}

// The digitable lines of an outgoing invoice's titles, by due date, joined by " / ";
// empty when no title has one.
QString LinhasDigitaveisNotaSaida(sqlite3* db, const Variant& notaSaida)
{
    QStringList linhas;
    for (const Row& t : Q(db, QStringLiteral("SELECT T.LINHA_DIGITAVEL_BOLETO LINHA_DIGITAVEL FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT "
                                             "WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND RT.SEQUENCIAL_NOTA_SAIDA = :S "
                                             "AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"),
                          {{QStringLiteral("S"), notaSaida}}))
        linhas << Txt(t, "LINHA_DIGITAVEL");
    return linhas.join(QLatin1String(" / "));
}

// NORVA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(romaneio, empresa): the digitable
// lines of each invoice's titles go into its electronic document.
void AtualizaLinhaDigitavel(ProcedureCall& c)
{
    ArgCount(c, 2, 2, "ATUALIZA_LINHA_DIGITAVEL");
    const BoundValues v{{QStringLiteral("R"), Variant(ArgNum(c, 0, "Romaneio"))}, {QStringLiteral("E"), Variant(ArgNum(c, 1, "Empresa"))}};
    const auto notas = Q(c.db, QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ROMANEIO RO "
                                              "WHERE NS.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO AND NS.CODIGO_EMPRESA = :E "
                                              "AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :R AND NS.ID_NOTA_FISCAL IS NOT NULL"), v);
    for (const Row& n : notas) {
        const QString linhas = LinhasDigitaveisNotaSaida(c.db, n.value(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        if (linhas.isEmpty()) continue;
        X(c.db, QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET LINHA_DIGITAVEL = :L WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("L"), Variant(linhas)}, {QStringLiteral("ID"), n.value(QStringLiteral("ID_NOTA_FISCAL"))}});
    }
}

// NORVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(titulo): the title's nosso número, the
// next of its bank ('B') or of its account, within the account's range.
void GeraNossoNumero(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "GERANOSSONUMERO");
    const BoundValues t{{QStringLiteral("T"), Variant(ArgNum(c, 0, "Título"))}};
    const auto rows = Q(c.db, QStringLiteral(
        "SELECT TR.NUMERO_TITULO, TR.NUMERO_TITULO_BANCO, B.CODIGO_BANCO, NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO, "
        "CC.SEQUENCIAL_CONTA_CORRENTE, DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.NUMERO_BOLETO, CC.NUMERO_BOLETO) ATUAL, "
        "CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM FROM NORVA_FIN.TITULO_RECEBER TR, NORVA_FIN.BANCO B, NORVA_FIN.CONTA_CORRENTE CC "
        "WHERE B.CODIGO_BANCO = TR.CODIGO_BANCO "
        "AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) "
        "AND TR.SEQUENCIAL_TITULO_RECEBER = :T"), t);
    if (rows.empty()) Refuse(QStringLiteral("Título %1 sem banco ou conta corrente para o nosso número.").arg(Arg(c, 0).ToString()));
    const Row& r = rows[0];
    if (!Txt(r, "NUMERO_TITULO_BANCO").isEmpty()) return;
    const double inicio = Num(r, "NOSSO_NUMERO_INI");
    const double atual = r.value(QStringLiteral("ATUAL")).IsNullOrEmpty() ? inicio - 1 : std::max(Num(r, "ATUAL"), inicio - 1);
    const double proximo = atual + 1;
    if (!r.value(QStringLiteral("NOSSO_NUMERO_FIM")).IsNullOrEmpty() && proximo > Num(r, "NOSSO_NUMERO_FIM"))
        Refuse(QStringLiteral("A faixa de nosso-número acabou."));
    const BoundValues v{{QStringLiteral("N"), Variant(proximo)}, {QStringLiteral("B"), r.value(QStringLiteral("CODIGO_BANCO"))},
                        {QStringLiteral("C"), r.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))}, {QStringLiteral("T"), t.value(QStringLiteral("T"))},
                        {QStringLiteral("NN"), Variant(QString::number(static_cast<qint64>(proximo)))}};
    if (Txt(r, "TIPO") == QLatin1String("B")) X(c.db, QStringLiteral("UPDATE NORVA_FIN.BANCO SET NUMERO_BOLETO = :N WHERE CODIGO_BANCO = :B"), v);
    else X(c.db, QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :N WHERE SEQUENCIAL_CONTA_CORRENTE = :C"), v);
    X(c.db, QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :NN WHERE SEQUENCIAL_TITULO_RECEBER = :T"), v);
}

void RaiseApplicationError(ProcedureCall& c)
{
    ArgCount(c, 2, 3, "RAISE_APPLICATION_ERROR");
    const int code = static_cast<int>(ArgNum(c, 0, "Código"));
    if (code > -20000 || code < -20999)
        throw EDatabaseError(QStringLiteral("ORA-21000: error number argument to raise_application_error of %1 is out of range").arg(code));
    throw EDatabaseError(QStringLiteral("ORA-%1: %2").arg(-code).arg(Arg(c, 1).IsNullOrEmpty() ? QString() : Arg(c, 1).ToString()));
}

} // namespace

QString AccessKey(int ufCode, double issueDate, const QString& cnpj, const QString& model, int series, qint64 number,
                  int emissionForm, qint64 code)
{
    int y, m, d;
    DecodeDate(TDateTime(issueDate), y, m, d);
    QString key = QStringLiteral("%1%2%3").arg(ufCode, 2, 10, QLatin1Char('0')).arg(y % 100, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    key += Digits(cnpj).rightJustified(14, QLatin1Char('0')).right(14);
    key += Digits(model).rightJustified(2, QLatin1Char('0')).right(2);
    key += QStringLiteral("%1").arg(series, 3, 10, QLatin1Char('0')).right(3);
    key += QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0')).right(9);
    key += QString::number(emissionForm % 10);
    key += QStringLiteral("%1").arg(code, 8, 10, QLatin1Char('0')).right(8);
    int sum = 0, weight = 2;
    for (int i = key.size() - 1; i >= 0; --i) {
        sum += key[i].digitValue() * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return key + QString::number(rest < 2 ? 0 : 11 - rest);
}

double BillingDate(sqlite3* db, double company)
{
    const double today = EmbeddedSql::ServerToday();
    if (!ControlsBillingDate(db, company)) return today;
    const auto open = Q(db, QStringLiteral("SELECT MAX(TRUNC(DATA_FATURAMENTO)) D FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO "
                                           "WHERE CODIGO_EMPRESA = :E AND SITUACAO = 'A'"),
                        {{QStringLiteral("E"), Variant(company)}});
    const Variant d = open.front().value(QStringLiteral("D"));
    return d.IsNullOrEmpty() ? today : d.ToDouble();
}

namespace {
void RegisterInvoiceTaxFunctions(sqlite3* db);
void RegisterInvoiceEntryRoutines(sqlite3* db);
void RegisterFreightBillRoutines(sqlite3* db);
void RegisterPayableTitleRoutines(sqlite3* db);
void RegisterPaymentReceiptRoutines(sqlite3* db);
void RegisterReceivableTitleRoutines(sqlite3* db);
} // namespace

// ---- the sales-order browser's record: an item's value, the next working day of a
// due date, and whether a collection kind may be used with a payment condition.
void RegisterOrderFunctions(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // calcular_valor_total(expedido, tipo unidade, peso pesado, preço, qtde expedida, qtde, ...):
    // a shipped and weighed item is worth its weight, any other its quantity, at the unit price.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL"), 14,
                    [](sqlite3*, const std::vector<Variant>& a) -> Variant {
                        auto n = [&](int i) { return a[i].IsNullOrEmpty() ? 0.0 : a[i].ToDouble(); };
                        const double base = n(0) == 1 && n(2) > 0 ? n(2) : n(5);
                        return Variant(base * n(3));
                    });
    // lote_compra(item): the purchase lots of an invoice item, the lots of its weighings in
    // the order they were weighed, each once, separated by ", "; null for an item not weighed.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA"), 1,
                    [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
                        if (a[0].IsNullOrEmpty()) return Variant(Null);
                        const auto lotes = Q(h, QStringLiteral("SELECT ID_LOTE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE "
                                                               "WHERE ID_ITEM_SAIDA_PRODUTO = :I AND ID_LOTE IS NOT NULL "
                                                               "ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE"),
                                             {{QStringLiteral("I"), a[0]}});
                        QStringList texto;
                        for (const auto& l : lotes) {
                            const QString lote = QString::number(static_cast<qint64>(Num(l, "ID_LOTE")));
                            if (!texto.contains(lote)) texto << lote;
                        }
                        return texto.isEmpty() ? Variant(Null) : Variant(texto.join(QStringLiteral(", ")));
                    });
    // vencimento_prorrogado(empresa, data): a Saturday or Sunday moves to the Monday.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"), 2,
                    [](sqlite3*, const std::vector<Variant>& a) -> Variant {
                        if (a[1].IsNullOrEmpty()) return Variant(Null);
                        TDateTime d(std::floor(a[1].ToDouble()));
                        while (d.ToQDate().dayOfWeek() > 5) d = TDateTime(d.value + 1);
                        return Variant(d);
                    });
    // calcula_fator(tabela, produto, quantidade): the demo's tables sell every product by its
    // own unit, so the factor leaves the quantity as it is.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR"), 3,
                    [](sqlite3*, const std::vector<Variant>& a) -> Variant {
                        return a[2].IsNullOrEmpty() ? Variant(0.0) : Variant(a[2].ToDouble());
                    });
    // aguardando_liberacao_preco(pedido, ...): the order's items whose price waits for a release.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO"), 11,
                    [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
                        if (a[0].IsNullOrEmpty()) return Variant(0.0);
                        const auto rows = Q(h, QStringLiteral("SELECT COUNT(1) N FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOG L "
                                                              "WHERE I.SEQUENCIAL_PEDIDO = :P AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
                                                              "AND L.LIBERACAO = 0"),
                                            {{QStringLiteral("P"), a[0]}});
                        return Variant(Num(rows.front(), "N"));
                    });
    // The client's credit: its registered limit, its open receivable titles and the value of
    // its orders not billed nor cancelled.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CLIENTE.LIMITE_CREDITO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT LIMITE_CREDITO L FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"), {{QStringLiteral("C"), a[0]}});
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("L"));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CLIENTE.VALOR_DEBITO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT NVL(SUM(VALOR), 0) V FROM NORVA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :C AND NVL(SITUACAO, 'A') = 'A'"),
                         {{QStringLiteral("C"), a[0]}});
        return Variant(Num(r.front(), "V"));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES"), 3, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT NVL(SUM(VALOR_TOTAL), 0) V FROM NORVA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C AND SITUACAO IN ('A', 'E')"),
                         {{QStringLiteral("C"), a[0]}});
        return Variant(Num(r.front(), "V"));
    });
    // vencimento_titulos(entrega, condição, empresa): the due dates of the condition's
    // instalments counted from the delivery date (today without one).
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS"), 3, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const double base = a[0].IsNullOrEmpty() ? EmbeddedSql::ServerToday()
                                                 : std::floor(a[0].ToDouble());
        QStringList datas;
        for (const Row& p : Q(h, QStringLiteral("SELECT QUANTIDADE_DIAS D FROM NORVA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :S "
                                                "ORDER BY PARCELA"),
                              {{QStringLiteral("S"), a[1]}}))
            datas << DateText(base + Num(p, "D"));
        return datas.isEmpty() ? Variant(Null) : Variant(datas.join(QStringLiteral(" - ")));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA"), 2,
                    [](sqlite3*, const std::vector<Variant>& a) -> Variant {
                        return Variant(a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty() ? 0 : 1);
                    });
    // ---- order detail header
    // The commercial discount conditions of (company, agent, customer, collection kind,
    // payment condition): the most specific row of NORVA_VEN.CONDICAO_DESCONTO whose keys
    // match or are empty; 0 without one.
    for (const char* coluna : {"DESCONTO_PROMOCIONAL", "DESCONTO_PROMOCIONAL_ATE", "DESCONTO_ESPECIAL", "DESCONTO_ESPECIAL_ATE",
                               "DESCONTO_FINANCEIRO", "DESCONTO_FINANCEIRO_ATE"}) {
        const QString c = QString::fromLatin1(coluna);
        RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_CONDICAO_DESCONTO.") + c, 5, [c](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            const auto rows = Q(h, QStringLiteral("SELECT ") + c + QStringLiteral(" V FROM NORVA_VEN.CONDICAO_DESCONTO "
                                                  "WHERE (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :E) "
                                                  "AND (CODIGO_REPRESENTANTE IS NULL OR CODIGO_REPRESENTANTE = :R) "
                                                  "AND (CODIGO_CLIENTE IS NULL OR CODIGO_CLIENTE = :C) "
                                                  "AND (SEQUENCIAL_ESPECIE_COBRANCA IS NULL OR SEQUENCIAL_ESPECIE_COBRANCA = :K) "
                                                  "AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR SEQUENCIAL_CONDICAO_PAGAMENTO = :P) "
                                                  "ORDER BY (CASE WHEN CODIGO_CLIENTE IS NULL THEN 0 ELSE 1 END) DESC, "
                                                  "(CASE WHEN CODIGO_REPRESENTANTE IS NULL THEN 0 ELSE 1 END) DESC"),
                                {{QStringLiteral("E"), a[0]}, {QStringLiteral("R"), a[1]}, {QStringLiteral("C"), a[2]},
                                 {QStringLiteral("K"), a[3]}, {QStringLiteral("P"), a[4]}});
            return Variant(rows.empty() ? 0.0 : Num(rows[0], "V"));
        });
    }
    // The delivery place's description: the place's address, or the customer's own
    // address for place 0.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const bool principal = a[1].IsNullOrEmpty() || a[1].ToDouble() == 0;
        const auto rows = principal ? Q(h, QStringLiteral("SELECT ENDERECO, NUMERO, BAIRRO, CIDADE, UF FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                                        {{QStringLiteral("C"), a[0]}})
                                    : Q(h, QStringLiteral("SELECT ENDERECO, NUMERO, BAIRRO, CIDADE, UF FROM NORVA_FIN.LOCAL_ENTREGA "
                                                          "WHERE SEQUENCIAL_LOCAL_ENTREGA = :L"),
                                        {{QStringLiteral("L"), a[1]}});
        if (rows.empty()) return Variant(Null);
        const Row& r = rows[0];
        return Variant((Txt(r, "ENDERECO") + QLatin1Char(' ') + Txt(r, "NUMERO")).trimmed() + QStringLiteral(" - ") + Txt(r, "BAIRRO") +
                       QStringLiteral(" - ") + Txt(r, "CIDADE") + QLatin1Char('/') + Txt(r, "UF"));
    });
}

void RegisterPlugBoletoFunctions(sqlite3* db);  // the titles' numbering, with the boleto registration below

// ---- order lines: the price band of a line and the average weight of a product
namespace {
// The balance of each product of a material in a warehouse (and, when given, a company):
// a row per product with its quantity and weight, 0 for what the stand-in's stock does not hold.
std::vector<std::vector<Variant>> SaldoProdutosDoMaterial(sqlite3* h, const Variant& material, const Variant& almoxarifado,
                                                          const Variant& empresa)
{
    const bool porEmpresa = !empresa.IsNullOrEmpty();
    BoundValues valores{{QStringLiteral("M"), material}, {QStringLiteral("A"), almoxarifado}};
    if (porEmpresa) valores.insert(QStringLiteral("E"), empresa);
    std::vector<std::vector<Variant>> linhas;
    for (const Row& r : Q(h,
                          QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, NVL(SUM(S.QUANTIDADE), 0) Q, NVL(SUM(S.PESO), 0) PESO "
                                         "FROM NORVA_VEN.PRODUTO P, NF_SALDO_DISPONIVEL_PRODUTO S "
                                         "WHERE P.CODIGO_MATERIAL = :M AND S.SEQUENCIAL_PRODUTO(+) = P.SEQUENCIAL_PRODUTO "
                                         "AND S.CODIGO_ALMOXARIFADO(+) = :A ") +
                              (porEmpresa ? QStringLiteral("AND S.CODIGO_EMPRESA(+) = :E ") : QString()) +
                              QStringLiteral("GROUP BY P.SEQUENCIAL_PRODUTO"),
                          valores))
        linhas.push_back({r.value(QStringLiteral("SEQUENCIAL_PRODUTO")), Variant(Num(r, "Q")), Variant(Num(r, "PESO"))});
    return linhas;
}

void RegisterOrderLineRoutines(sqlite3* db)
{
    // ppl_tabela_preco(tabela, produto, empresa, cliente, condição, data, linha, região,
    // representante, espécie, seção, peso, quantidade prevista, item, campanha): one band row.
    // The demo's bands are rows of NF_FAIXA_PRECO_ITEM; a product the table prices only
    // in NORVA_VEN.ITEM_PRECO is sold at that price with no other price; a product the table
    // does not price is not sold from it. A band without a maximum sets no ceiling.
    EmbeddedSql::RegisterTableFunction(
        db, QStringLiteral("NORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO"), 15,
        {QStringLiteral("VENDA_LIBERADA"), QStringLiteral("PRECO_FIFO"), QStringLiteral("PRECO_TABELA"), QStringLiteral("PRECO_LIBERADO"),
         QStringLiteral("PRECO_ACORDO"), QStringLiteral("PRECO_PROMOCAO"), QStringLiteral("PRECO_BASE"), QStringLiteral("TABELA_PRECO_BASE"),
         QStringLiteral("NUMERO_TABELA_BASE"), QStringLiteral("SEQUENCIAL_PRODUTO_BASE"), QStringLiteral("PRECO_MINIMO"),
         QStringLiteral("PRECO_MINIMO_TABELA"), QStringLiteral("PRECO_MAXIMO"), QStringLiteral("PESO_MINIMO_NEGOCIADO")},
        [](sqlite3* h, const std::vector<Variant>& a) -> std::vector<std::vector<Variant>> {
            constexpr double semTeto = 999999999;
            double fifo = 0;
            if (!a[14].IsNullOrEmpty() && a[14].ToDouble() > 0) {
                const auto c = Q(h, QStringLiteral("SELECT NVL(MAX(PRECO_FIFO), 0) P FROM NORVA_VEN.CAMPANHA_FIFO_ITEM "
                                                   "WHERE ID_CAMPANHA_FIFO = :C AND SEQUENCIAL_PRODUTO = :P"),
                                 {{QStringLiteral("C"), a[14]}, {QStringLiteral("P"), a[1]}});
                fifo = Num(c.front(), "P");
            }
            const auto faixa = Q(h, QStringLiteral("SELECT * FROM NF_FAIXA_PRECO_ITEM WHERE SEQUENCIAL_TABELA_PRECO = :T "
                                                   "AND SEQUENCIAL_PRODUTO = :P"),
                                 {{QStringLiteral("T"), a[0]}, {QStringLiteral("P"), a[1]}});
            if (!faixa.empty()) {
                const Row& r = faixa.front();
                const Variant teto = r.value(QStringLiteral("PRECO_MAXIMO"));
                return {{Variant(Num(r, "VENDA_LIBERADA")), Variant(fifo), Variant(Num(r, "PRECO_TABELA")), Variant(0.0),
                         Variant(Num(r, "PRECO_ACORDO")), Variant(Num(r, "PRECO_PROMOCAO")), Variant(Num(r, "PRECO_BASE")),
                         Variant(Num(r, "TABELA_PRECO_BASE")), r.value(QStringLiteral("NUMERO_TABELA_BASE")),
                         r.value(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")), Variant(Num(r, "PRECO_MINIMO")),
                         Variant(Num(r, "PRECO_MINIMO_TABELA")), Variant(teto.IsNullOrEmpty() ? semTeto : teto.ToDouble()),
                         Variant(Num(r, "PESO_MINIMO_NEGOCIADO"))}};
            }
            const auto item = Q(h, QStringLiteral("SELECT MAX(VALOR) V, COUNT(1) N FROM NORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T "
                                                  "AND SEQUENCIAL_PRODUTO = :P AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL "
                                                  "OR SEQUENCIAL_CONDICAO_PAGAMENTO = :C)"),
                                {{QStringLiteral("T"), a[0]}, {QStringLiteral("P"), a[1]}, {QStringLiteral("C"), a[4]}});
            const bool vende = Num(item.front(), "N") > 0;
            const double preco = vende ? Num(item.front(), "V") : 0;
            return {{Variant(vende ? 1.0 : 0.0), Variant(fifo), Variant(preco), Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0),
                     Variant(0.0), Variant(Null), Variant(Null), Variant(0.0), Variant(preco), Variant(semTeto), Variant(0.0)}};
        });
    // ppl_saldo_disponivel(empresa, almoxarifado, material, data): the balance for sale of each
    // product of the material, 0 for a product the stand-in's stock does not hold.
    EmbeddedSql::RegisterTableFunction(
        db, QStringLiteral("NORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL"), 4,
        {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("QTDE_DISPONIVEL_PRODUCAO"), QStringLiteral("PESO_DISPONIVEL_PRODUCAO")},
        [](sqlite3* h, const std::vector<Variant>& a) { return SaldoProdutosDoMaterial(h, a[2], a[1], a[0]); });
    // ppl_saldo_comercial_disponivel(almoxarifado, material, data, embarque): the commercial
    // balance of each product of the material in the warehouse, whatever the company.
    EmbeddedSql::RegisterTableFunction(
        db, QStringLiteral("NORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL"), 4,
        {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("QUANTIDADE_DISPONIVEL"), QStringLiteral("PESO_DISPONIVEL")},
        [](sqlite3* h, const std::vector<Variant>& a) { return SaldoProdutosDoMaterial(h, a[1], a[0], Variant(Null)); });
    // validar_pedido(pedido): the database's check before an order is closed; null when it
    // may close, else the reason. The demo asks for an existing order with items.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const BoundValues v{{QStringLiteral("P"), a[0]}};
        if (Q(h, QStringLiteral("SELECT 1 X FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), v).empty())
            return Variant(QStringLiteral("Pedido não encontrado."));
        if (Q(h, QStringLiteral("SELECT 1 X FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), v).empty())
            return Variant(QStringLiteral("Pedido sem itens não pode ser fechado."));
        return Variant(Null);
    });
    // busca_valor_pre_autorizacao(pedido): the value the card is pre-authorised for, the
    // suite's own figure; here the order's items at their unit value plus the charging
    // kind's pre-authorisation surcharge (percent). Null for an order without items.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO"), 1,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT ROUND(SUM(NVL(I.VALOR_UNITARIO, 0) * NVL(I.QUANTIDADE, 0)) * "
                                           "(1 + NVL(MAX(E.PREC_ACRESC_PRE_AUTORIZADO), 0) / 100), 2) V "
                                           "FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E "
                                           "WHERE I.SEQUENCIAL_PEDIDO = :P AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
                                           "AND E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"),
                         {{QStringLiteral("P"), a[0]}});
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("V"));
    });
    // comissao(pedido, produto, tabela): the order's own commission (null when it has none).
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_PEDIDO.COMISSAO"), 3, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT COMISSAO C FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), {{QStringLiteral("P"), a[0]}});
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("C"));
    });
    // valor_unitario_tabela(tabela, produto, linha, condição, cliente, região): the product's
    // price in the table, the condition's own price first; 0 when the table does not sell it.
    EmbeddedSql::RegisterRoutine(
        db, QStringLiteral("NORVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA"), 6, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            const auto r = Q(h, QStringLiteral("SELECT VALOR V FROM NORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T "
                                               "AND SEQUENCIAL_PRODUTO = :P AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL "
                                               "OR SEQUENCIAL_CONDICAO_PAGAMENTO = :C) ORDER BY SEQUENCIAL_CONDICAO_PAGAMENTO DESC"),
                             {{QStringLiteral("T"), a[0]}, {QStringLiteral("P"), a[1]}, {QStringLiteral("C"), a[3]}});
            return Variant(r.empty() ? 0.0 : Num(r.front(), "V"));
        });
    // preco_minimo(tabela, produto, empresa, cliente, condição, data, linha, região[, representante]):
    // the price release sheet's table price; here the product's price in the table, the
    // condition's own price first; null when the table does not sell it.
    EmbeddedSql::RegisterRoutine(
        db, QStringLiteral("NORVA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO"), -1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a.size() < 5) return Variant(Null);
            const auto r = Q(h, QStringLiteral("SELECT VALOR V FROM NORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T "
                                               "AND SEQUENCIAL_PRODUTO = :P AND (SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL "
                                               "OR SEQUENCIAL_CONDICAO_PAGAMENTO = :C) ORDER BY SEQUENCIAL_CONDICAO_PAGAMENTO DESC"),
                             {{QStringLiteral("T"), a[0]}, {QStringLiteral("P"), a[1]}, {QStringLiteral("C"), a[4]}});
            return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("V"));
        });
    // so_numero(texto): the text's digits only (the product codes' numeric order).
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA.SO_NUMERO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        QString digitos;
        for (const QChar c : a[0].ToString())
            if (c.isDigit()) digitos += c;
        return digitos.isEmpty() ? Variant(Null) : Variant(digitos);
    });
    // pkg_entidade.telefone_entidade(entidade, tipo): the entity's telephone as it is kept.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto r = Q(h, QStringLiteral("SELECT TELEFONE T FROM NORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :E"), {{QStringLiteral("E"), a[0]}});
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("T"));
    });
    // estoque_disponivel_cota(empresa, produto, região, setor, data, campanha): what the day's
    // allotment of the product still has for the region (initial plus reallocated less sold).
    EmbeddedSql::RegisterRoutine(
        db, QStringLiteral("NORVA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA"), 6, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[4].IsNullOrEmpty()) return Variant(0.0);
            const auto r = Q(h, QStringLiteral("SELECT NVL(SUM(NVL(R.QUANTIDADE_INICIAL, 0) + NVL(R.QUANTIDADE_REALOCADA, 0) - NVL(R.QUANTIDADE_VENDIDA, 0)), 0) D "
                                               "FROM NORVA_VEN.DISPONIBILIDADE_VENDA V, NORVA_VEN.DISPONIBILIDADE_PRODUTO P, NORVA_VEN.DISPONIBILIDADE_REGIAO R "
                                               "WHERE V.CODIGO_EMPRESA = :E AND TRUNC(V.DATA) = TRUNC(:D) "
                                               "AND P.ID_DISPONIBILIDADE_VENDA = V.ID_DISPONIBILIDADE_VENDA AND P.SEQUENCIAL_PRODUTO = :P "
                                               "AND R.ID_DISPONIBILIDADE_PRODUTO = P.ID_DISPONIBILIDADE_PRODUTO AND R.SEQUENCIAL_REGIAO_VENDA = :R"),
                             {{QStringLiteral("E"), a[0]}, {QStringLiteral("P"), a[1]}, {QStringLiteral("R"), a[2]}, {QStringLiteral("D"), a[4]}});
            return Variant(Num(r.front(), "D"));
        });
    // peso_medio(produto, empresa, data, almoxarifado): the stand-in keeps no reserved boxes, so
    // the average weight of a product's stock is its net weight.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO"), 4,
                                 [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
                                     const auto r = Q(h, QStringLiteral("SELECT PESO_LIQUIDO P FROM NORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P"),
                                                      {{QStringLiteral("P"), a[0]}});
                                     return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("P"));
                                 });
}
} // namespace

void RegisterPackageFunctions(sqlite3* db)
{
    RegisterPlugBoletoFunctions(db);
    RegisterOrderLineRoutines(db);
    RegisterInvoiceTaxFunctions(db);
    RegisterOrderFunctions(db);
    RegisterInvoiceEntryRoutines(db);
    RegisterFreightBillRoutines(db);
    RegisterPayableTitleRoutines(db);
    RegisterPaymentReceiptRoutines(db);
    RegisterNFeTxtRoutines(db);
    RegisterReceivableTitleRoutines(db);
    RegisterLoadListRoutines(db);
    RegisterInvoiceGenerationRoutines(db);
    RegisterPurchaseInvoiceRoutines(db);
    RegisterPurchaseItemBatchRoutines(db);
    RegisterPurchaseItemStockRoutines(db);
    RegisterSettlementRoutines(db);
    RegisterReturnRoutines(db);
    using EmbeddedSql::RegisterRoutine;
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(BillingDate(h, a[0].ToDouble()));
    });
    // NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(outgoing invoice): the digitable line
    // of its boleto, from its titles; NULL when none has one.
    RegisterRoutine(db, QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString l = LinhasDigitaveisNotaSaida(h, a[0]);
        return l.isEmpty() ? Variant(Null) : Variant(l);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_NFE.DESCRICAO_SITUACAO"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(SituacaoDescricao(a[0].ToString(), a[1].IsNullOrEmpty() ? QString() : a[1].ToString()));
    });
    // With one argument the situation is the electronic document's (the manager screen's form).
    RegisterRoutine(db, QStringLiteral("NORVA_NFE.DESCRICAO_SITUACAO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString d = SituacaoDescricao(a[0].ToString(), QStringLiteral("NF"));
        return d.isEmpty() ? Variant(Null) : Variant(d);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_NFE.DESCRICAO_FORMA_EMISSAO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString d = FormaEmissaoDescricao(static_cast<int>(a[0].ToDouble()));
        return d.isEmpty() ? Variant(Null) : Variant(d);
    });
    // NORVA_PDV.DATAVIGENCIANOTATECNICA(note, company, model, version, environment): the
    // date from which that version of a technical note applies, from the stand-in's table
    // of validities; NULL when the note is not known there (never in force). The demo
    // records MDF-e notes only, so no rule of an NF-e note applies there.
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.DATAVIGENCIANOTATECNICA"), 5, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto r = Q(h, QStringLiteral("SELECT DATA_VIGENCIA FROM NF_VIGENCIA_NOTA_TECNICA WHERE CODIGO = :C "
                                           "AND CODIGO_EMPRESA = :E AND MODELO = :M AND VERSAO = :V AND AMBIENTE = :A"),
                         {{QStringLiteral("C"), a[0]}, {QStringLiteral("E"), a[1]}, {QStringLiteral("M"), a[2]},
                          {QStringLiteral("V"), a[3]}, {QStringLiteral("A"), a[4]}});
        return r.empty() ? Variant(Null) : r.front().value(QStringLiteral("DATA_VIGENCIA"));
    });
    // The position of a text inside another; past the end when it is absent, so that
    // SUBSTR(x, NORVA.POS(x, '-')) is the tail from the mark, or NULL without one.
    RegisterRoutine(db, QStringLiteral("NORVA.POS"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString s = a[0].ToString();
        const QString sub = a[1].IsNullOrEmpty() ? QString() : a[1].ToString();
        const int p = sub.isEmpty() ? -1 : s.indexOf(sub);
        return Variant(p < 0 ? s.size() + 1 : p + 1);
    });
    // NORVA.VALIDA_GTIN(code): 1 when the code is a GTIN of 8, 12, 13 or 14 digits whose
    // last digit is its GS1 check digit, else 0.
    RegisterRoutine(db, QStringLiteral("NORVA.VALIDA_GTIN"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString g = a[0].IsNullOrEmpty() ? QString() : a[0].ToString().trimmed();
        if (!(g.size() == 8 || g.size() == 12 || g.size() == 13 || g.size() == 14) || Digits(g) != g) return Variant(0);
        int soma = 0;
        for (qsizetype i = g.size() - 2, peso = 3; i >= 0; --i, peso = 4 - peso) soma += g[i].digitValue() * peso;
        return Variant((10 - soma % 10) % 10 == g.back().digitValue() ? 1 : 0);
    });
    RegisterRoutine(db, QStringLiteral("NORVA.SO_NUMERO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString d = Digits(Text1(a, 0).IsNullOrEmpty() ? QString() : a[0].ToString());
        return d.isEmpty() ? Variant(Null) : Variant(d);
    });
    RegisterRoutine(db, QStringLiteral("NORVA.SO_CARACTER"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        QString out;
        for (QChar ch : a[0].ToString())
            if (!ch.isDigit()) out += ch;
        return out.isEmpty() ? Variant(Null) : Variant(out);
    });
    RegisterRoutine(db, QStringLiteral("NORVA.RETIRA_ESPACOS_ENTER"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString s = a[0].ToString().simplified();
        return s.isEmpty() ? Variant(Null) : Variant(s);
    });
    RegisterRoutine(db, QStringLiteral("NORVA.FORMATA_CNPJ"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString d = Digits(a[0].ToString());
        if (d.size() == 14)
            return Variant(QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2)));
        if (d.size() == 11) return Variant(QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2)));
        return a[0];
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FRO.DESCRICAO_EQUIPAMENTO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto rows = Q(h, QStringLiteral("SELECT DESCRICAO, PLACA FROM NORVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :C"),
                            {{QStringLiteral("C"), a[0]}});
        if (rows.empty()) return Variant(Null);
        const QString placa = Txt(rows[0], "PLACA");
        return Variant(placa.isEmpty() ? Txt(rows[0], "DESCRICAO") : Txt(rows[0], "DESCRICAO") + QStringLiteral(" - ") + placa);
    });
    // The stand-in's nature of operation of an invoice: a return category returns goods,
    // everything else is a sale of own production.
    auto naturezaNota = [](sqlite3* h, const Variant& nota, bool codigo) -> Variant {
        if (nota.IsNullOrEmpty()) return Variant(Null);
        const auto rows = Q(h, QStringLiteral("SELECT CP.OPERACAO FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP "
                                              "WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO "
                                              "AND NS.SEQUENCIAL_NOTA_SAIDA = :N"),
                            {{QStringLiteral("N"), nota}});
        if (rows.empty()) return Variant(Null);
        const bool devolucao = Txt(rows[0], "OPERACAO") == QLatin1String("R");
        // The code as the suite keeps it, digits only: the editions print it through their mask.
        if (codigo) return Variant(devolucao ? QStringLiteral("5202") : QStringLiteral("5101"));
        return Variant(devolucao ? QStringLiteral("DEVOLUCAO DE COMPRA") : QStringLiteral("VENDA DE PRODUCAO DO ESTABELECIMENTO"));
    };
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.CODIGO_NATUREZA"), 1, [naturezaNota](sqlite3* h, const std::vector<Variant>& a) {
        return naturezaNota(h, a[0], true);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.DESCRICAO_NATUREZA"), 1, [naturezaNota](sqlite3* h, const std::vector<Variant>& a) {
        return naturezaNota(h, a[0], false);
    });
    // ---- native e-document screen: the descriptions of CT-e, MDF-e and coupon
    // situations and modes, and the point of sale's digits.
    for (const char* nome : {"NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO", "NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO", "NORVA_PDV.DESCRICAO_SITUACAO"})
        RegisterRoutine(db, QString::fromLatin1(nome), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(Null);
            const QString s = a[0].ToString().trimmed().toUpper();
            if (s == QLatin1String("E")) return Variant(QStringLiteral("Encerrado"));
            const QString d = SituacaoDescricao(s, QStringLiteral("NF"));
            return d.isEmpty() ? Variant(Null) : Variant(d);
        });
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const int forma = static_cast<int>(a[0].ToDouble());
        static const char* const nomes[] = {"", "Normal", "Contingência EPEC", "Contingência NFF", "", "Contingência FS-DA", "",
                                            "Contingência SVC-RS", "Contingência SVC-SP"};
        return forma > 0 && forma < 9 && *nomes[forma] ? Variant(QString::fromUtf8(nomes[forma])) : Variant(Null);
    });
    // ---- the manager screen's MDF-e tab: the texts of an emission form and an emitter type.
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const int forma = static_cast<int>(a[0].ToDouble());
        return forma == 1 ? Variant(QStringLiteral("Normal")) : forma == 2 ? Variant(QStringLiteral("Contingência")) : Variant(Null);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const int tipo = static_cast<int>(a[0].ToDouble());
        return tipo == 1 ? Variant(QStringLiteral("Prestador de serviço de transporte"))
               : tipo == 2 ? Variant(QStringLiteral("Transportador de Carga Própria"))
                           : Variant(Null);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.SO_NUMERO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString d = Digits(Text1(a, 0).IsNullOrEmpty() ? QString() : a[0].ToString());
        return d.isEmpty() ? Variant(Null) : Variant(d);
    });
    // ---- point-of-sale coupons: amounts with a dot and a fixed number of decimals, the
    // emission date with the time zone, the payment indicator (0, paid at once) and the
    // PDV's contingency date read from the text the screen binds.
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.FORMAT_VALOR_NFCE"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(QString::number(a[0].ToDouble(), 'f', a[1].IsNullOrEmpty() ? 2 : a[1].ToInt()));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.FORMAT_DATE_NFCE"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), a[0].ToDateTime()) + QStringLiteral("-03:00"));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.RETORNA_FORMA_PGTO_NFCE"), 1,
                    [](sqlite3*, const std::vector<Variant>&) -> Variant { return Variant(QStringLiteral("0")); });
    RegisterRoutine(db, QStringLiteral("NORVA_PDV.FORMAT_DATE_PDV"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        TDateTime d;
        if (a[0].IsNullOrEmpty() || !TryStrToDateTime(a[0].ToString(), d)) return Variant(Null);
        return Variant(d);
    });
    // What is left of a CT-e order: its value less the CT-e issued under it.
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT NVL(CP.VALOR_PEDIDO, 0) - NVL((SELECT SUM(C.VALOR_TOTAL) FROM NORVA_FIS.CTE C "
                                              "WHERE C.ID_CTE_PEDIDO = CP.ID_CTE_PEDIDO AND NVL(C.SITUACAO, 'D') <> 'C'), 0) SALDO "
                                              "FROM NORVA_FIS.CTE_PEDIDO CP WHERE CP.ID_CTE_PEDIDO = :C"),
                            {{QStringLiteral("C"), a[0]}}, Variant(Null));
    });
    // ---- duplicata editions: the value of an index on a date, its latest rate on or
    // before that day; null when the index has none.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.VALOR_INDICE"), 2, LembraLeituras([](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT VALOR FROM NF_INDICE_VALOR WHERE CODIGO_INDICE = :I AND DATA <= :D "
                                              "ORDER BY DATA DESC"),
                            {{QStringLiteral("I"), a[0]}, {QStringLiteral("D"), a[1]}}, Variant(Null));
    }));
    // ---- shipping and load-list assembly
    // The client's name as the company shows it: the legal name when its sales parameters
    // say 'R', else the trade name (the legal name when it has none).
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto rows = Q(h, QStringLiteral("SELECT C.RAZAO_SOCIAL, C.NOME_FANTAZIA, "
                                              "(SELECT P.TIPO_NOME_CLIENTE FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E) TIPO "
                                              "FROM NORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :C"),
                            {{QStringLiteral("C"), a[0]}, {QStringLiteral("E"), a[1]}});
        if (rows.empty()) return Variant(Null);
        const QString fantasia = Txt(rows[0], "NOME_FANTAZIA");
        if (Txt(rows[0], "TIPO") == QLatin1String("R") || fantasia.isEmpty()) return Variant(Txt(rows[0], "RAZAO_SOCIAL"));
        return Variant(fantasia);
    });
    // The weight of an order: each item's weight, or its quantity times the product's net
    // weight for unit items without one, or its quantity.
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.CALCULA_PESO_ITENS_PEDIDO"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT SUM(CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO "
                                              "WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO "
                                              "ELSE I.QUANTIDADE END) PESO "
                                              "FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR "
                                              "WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = :P"),
                            {{QStringLiteral("P"), a[0]}}, Variant(Null));
    });
    // ---- laser boletos of the billing screen: the demo titles have no payments, so
    // what is open of a title is its value; its instalment is its own column; a payee
    // code is printed as it is kept.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT VALOR FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                            {{QStringLiteral("T"), a[0]}}, Variant(Null));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PARCELA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT PARCELA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                            {{QStringLiteral("T"), a[0]}}, Variant(Null));
    });
    // The delivery order's volumes of an order item: its lots, as "<n> VOL".
    RegisterRoutine(db, QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const auto rows = Q(h, QStringLiteral("SELECT COUNT(1) N FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
                            {{QStringLiteral("I"), a[0]}});
        return Variant(QString::number(static_cast<qint64>(Num(rows[0], "N"))) + QStringLiteral(" VOL"));
    });
    // ---- boleto generation worker: the open value of a title (the demo keeps no partial
    // receipts, so it is the value not yet settled; the updated value, with its fine and
    // interest, is among the settlement routines) and the payee code as the remittance
    // writes it (the code with its digit).
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT VALOR FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T AND DATA_BAIXA IS NULL"),
                  {{QStringLiteral("T"), a[0]}}, Variant(0.0));
    });
    // The amount in words of the duplicatas, in reais.
    RegisterRoutine(db, QStringLiteral("NORVA.EXTENSO"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(ValorPorExtenso(a[0].ToDouble()));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        return a[1].IsNullOrEmpty() ? Variant(Null) : Variant(a[1].ToString().trimmed());
    });
    // ---- native screen, sending NF-e: the state of a vehicle by its plate (the fleet's
    // equipment, the plate compared without separators); null when unknown.
    RegisterRoutine(db, QStringLiteral("NORVA_FRO.PKG_EQUIPAMENTO.UF_PLACA"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT UF_PLACA FROM NORVA_FRO.EQUIPAMENTO "
                                              "WHERE REPLACE(REPLACE(UPPER(PLACA), '-', ''), ' ', '') = :P"),
                            {{QStringLiteral("P"), a[0]}}, Variant(Null));
    });
}

// ---- e-document screen: sending NF-e
// NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(nota): the invoice is denied (G).
void DenegarNFeFacade(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "DENEGAR_NFE_FACADE");
    X(c.db, QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :ID"),
      {{QStringLiteral("ID"), Variant(ArgNum(c, 0, "Nota Fiscal"))}});
}

// NORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(nota): the carrier rules of the
// suite; the demo has none, so it only refuses an invoice that does not exist.
void ValidaRegraTransportadora(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "VALIDAREGRATRANSPORTADORA");
    if (Q(c.db, QStringLiteral("SELECT 1 X FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("ID"), Variant(ArgNum(c, 0, "Nota Fiscal"))}}).empty())
        Refuse(QStringLiteral("Nota fiscal não encontrada"));
}

// NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(nota, forma, justificativa): the emission form.
void SetarFormaEmissao(ProcedureCall& c)
{
    ArgCount(c, 3, 3, "SETARFORMAEMISSAO");
    X(c.db, QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :F WHERE ID_NOTA_FISCAL = :ID"),
      {{QStringLiteral("F"), Variant(ArgNum(c, 1, "Forma de Emissão"))}, {QStringLiteral("ID"), Variant(ArgNum(c, 0, "Nota Fiscal"))}});
}
// ---- end of sending NF-e

// ---------------------------------------------------------------- billed invoices: taxes and freight bills
namespace {
// The invoice's tax values as the print heads read them: the stand-in takes them from
// the invoice's tax lines (NORVA_FIS.TRIBUTACAO_SAIDA: tax 1 ICMS, 2 IPI; taxation 1
// taxed, 5 substitution), 0 when the invoice has none.
void RegisterInvoiceTaxFunctions(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    // The rate is the highest of the ICMS lines; the amounts are their sums.
    struct TaxValue { const char* name; const char* aggregate; const char* column; int tax; int taxation; };
    static const TaxValue values[] = {
        {"NORVA_FIS.BASE_ICMS", "SUM", "BASE_CALCULO", 1, 1},
        {"NORVA_FIS.VALOR_ICMS", "SUM", "IMPOSTO_DEBITADO", 1, 1},
        {"NORVA_FIS.ALIQUOTA_ICMS", "MAX", "ALIQUOTA", 1, 1},
        {"NORVA_FIS.VALOR_IPI", "SUM", "IMPOSTO_DEBITADO", 2, 0},
        {"NORVA_FIS.BASE_ICMS_SUBSTITUICAO", "SUM", "BASE_CALCULO", 1, 5},
        {"NORVA_FIS.VALOR_ICMS_SUBSTITUICAO", "SUM", "IMPOSTO_DEBITADO", 1, 5}};
    for (const TaxValue& v : values) {
        const QString sql = QStringLiteral("SELECT NVL(%1(%2), 0) V FROM NORVA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N "
                                           "AND CODIGO_TIPO_IMPOSTO = %3%4")
                                .arg(QLatin1String(v.aggregate), QLatin1String(v.column)).arg(v.tax)
                                .arg(v.taxation ? QStringLiteral(" AND CODIGO_TIPO_TRIBUTACAO = %1").arg(v.taxation) : QString());
        RegisterRoutine(db, QLatin1String(v.name), 1, [sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(0.0);
            return Q(h, sql, {{QStringLiteral("N"), a[0]}}).front().value(QStringLiteral("V"));
        });
    }
}

// NORVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(romaneio, remetente, preco, natureza, quem paga,
// observacao, transportadora, considerar peso, valor frete, peso nota, tipo frete): one
// pending freight bill ('P') for each invoice listed under key 1 of NORVA.CLAUSULA_IN
// that belongs to the load list, is not cancelled or denied and has no bill yet. The
// freight value itself is the freight module's; the stand-in writes the bill without it.
void GerarFrete(ProcedureCall& c)
{
    ArgCount(c, 11, 11, "GERAR_FRETE");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const auto notas = Q(c.db, QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA FROM NORVA_MAT.NOTA_SAIDA NS "
                                              "WHERE NS.SEQUENCIAL_ROMANEIO = :R AND NVL(NS.SITUACAO, 'G') NOT IN ('C', 'R') "
                                              "AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1) "
                                              "AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.FRETE_CTRC F WHERE F.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"),
                          {{QStringLiteral("R"), Variant(romaneio)}});
    if (notas.empty()) Refuse(QStringLiteral("Nenhuma nota do romaneio %1 para gerar o frete.").arg(romaneio));
    for (const Row& n : notas)
        X(c.db, QStringLiteral("INSERT INTO NORVA_PEC.FRETE_CTRC (ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, SITUACAO, "
                               "CODIGO_EMPRESA, DATA_EMISSAO) VALUES (:ID, :N, :R, 'P', :E, SYSDATE)"),
          {{QStringLiteral("ID"), Variant(NextVal(c.db, "NORVA_PEC.SQ_FRETE_CTRC"))}, {QStringLiteral("N"), n.value(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))},
           {QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("E"), n.value(QStringLiteral("CODIGO_EMPRESA"))}});
}

// The generated invoices ('G') of a load list, or of one of its orders, with everything
// the billing wrote for them: items, electronic documents and receivable titles.
void RemoveGeneratedInvoices(sqlite3* db, const BoundValues& v, const QString& invoices)
{
    X(db, QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER "
                         "FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral("))"), v);
    X(db, QStringLiteral("DELETE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral(")"), v);
    X(db, QStringLiteral("DELETE FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (SELECT NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS "
                         "WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral("))"), v);
    X(db, QStringLiteral("DELETE FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (SELECT NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS "
                         "WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral("))"), v);
    X(db, QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral(")"), v);
    X(db, QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (") + invoices + QStringLiteral(")"), v);
}

// NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(romaneio, pedido): the billing of the
// load list is undone (of the order only, when one is given): its generated invoices go
// and the orders and their items are approved again. A printed invoice stays billed and
// is refused.
void DesfazerFaturamento(ProcedureCall& c)
{
    ArgCount(c, 1, 2, "DESFAZER_FATURAMENTO");
    const double romaneio = ArgNum(c, 0, "Romaneio");
    const Variant pedido = Arg(c, 1);
    const bool umPedido = !pedido.IsNullOrEmpty() && pedido.ToDouble() > 0;
    const BoundValues v{{QStringLiteral("R"), Variant(romaneio)}, {QStringLiteral("P"), umPedido ? pedido : Variant(0.0)}};
    const QString doPedido = QStringLiteral(" AND (:P = 0 OR NS.SEQUENCIAL_PEDIDO = :P)");
    const auto impressas = Q(c.db, QStringLiteral("SELECT MIN(NS.NOTA_SAIDA) N FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = :R "
                                                  "AND NS.SITUACAO = 'I'") + doPedido, v);
    if (!impressas.empty() && !impressas[0].value(QStringLiteral("N")).IsNullOrEmpty())
        Refuse(QStringLiteral("A nota %1 já foi impressa: o faturamento não pode ser desfeito.").arg(Num(impressas[0], "N")));
    const QString geradas = QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = :R "
                                           "AND NS.SITUACAO = 'G'") + doPedido;
    const auto pedidos = Q(c.db, QString(geradas).replace(QLatin1String("SELECT NS.SEQUENCIAL_NOTA_SAIDA"),
                                                          QLatin1String("SELECT DISTINCT NS.SEQUENCIAL_PEDIDO")), v);
    // Called with the list alone after its invoices were removed (the invoice generation
    // of a load list left none): the list's billed orders go back to approved.
    if (pedidos.empty() && c.args.size() == 1) {
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET SITUACAO = 'A' WHERE SITUACAO = 'F' "
                               "AND SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :R)"), v);
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'F'"), v);
        return;
    }
    if (pedidos.empty()) Refuse(QStringLiteral("Romaneio %1 não possui notas geradas a desfazer.").arg(romaneio));
    RemoveGeneratedInvoices(c.db, v, geradas);
    for (const Row& p : pedidos) {
        const BoundValues pv{{QStringLiteral("P"), p.value(QStringLiteral("SEQUENCIAL_PEDIDO"))}};
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET SITUACAO = 'A' "
                               "WHERE SEQUENCIAL_PEDIDO = :P AND SITUACAO = 'F'"), pv);
        X(c.db, QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P"), pv);
    }
}

// NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(pedido, nota, reimprimir): the invoice and
// its receivable titles are cancelled. What the order becomes (and whether it is printed
// again) the cancellation dialog writes itself.
void CancelarNotaSaida(ProcedureCall& c)
{
    ArgCount(c, 3, 3, "CANCELAR_NOTA_SAIDA");
    const BoundValues v{{QStringLiteral("N"), Variant(ArgNum(c, 1, "Nota Fiscal"))}};
    const auto nota = Q(c.db, QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), v);
    if (nota.empty()) Refuse(QStringLiteral("Nota Fiscal %1 não encontrada.").arg(ArgNum(c, 1, "Nota Fiscal")));
    if (Txt(nota[0], "SITUACAO") == QLatin1String("C")) Refuse(QStringLiteral("Nota Fiscal %1 já está cancelada.").arg(ArgNum(c, 1, "Nota Fiscal")));
    X(c.db, QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :N"), v);
    X(c.db, QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO = 'C' WHERE SEQUENCIAL_TITULO_RECEBER IN "
                           "(SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                           "WHERE R.SEQUENCIAL_NOTA_SAIDA = :N)"), v);
}

// ---- closing and reopening an order
// NORVA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE(pedido): an order without a network
// distribution generates nothing; the demo does not generate the stores' orders of one.
void GeraPedidoDistribuicaoRede(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "GERA_PEDIDO_DISTRIBUICAO_REDE");
    const auto p = Q(c.db, QStringLiteral("SELECT NVL(DISTRIBUICAO_REDE, 0) R FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                     {{QStringLiteral("P"), c.args[0]}});
    if (!p.empty() && Num(p[0], "R") == 1)
        Refuse(QStringLiteral("A base de demonstração não gera os pedidos das lojas da distribuição rede."));
}
// NORVA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE(pedido): the stores' orders generated from
// the order go with their items.
void DesfazPedidoDistribRede(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "DESFAZ_PEDIDO_DISTRIB_REDE");
    const BoundValues v{{QStringLiteral("P"), c.args[0]}};
    X(c.db, QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN "
                           "(SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)"), v);
    X(c.db, QStringLiteral("DELETE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P"), v);
}
// ---- end of closing and reopening an order
} // namespace
// ---------------------------------------------------------------- end of billed invoices
// ---- printing from billed invoices
// NORVA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(nota): the taxes of an invoice. The demo invoices
// carry their tax values already, so the stand-in only refuses an unknown invoice.
void Tributacao(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "TRIBUTACAO");
    if (Q(c.db, QStringLiteral("SELECT 1 X FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
          {{QStringLiteral("N"), Variant(ArgNum(c, 0, "Nota de Saída"))}}).empty())
        Refuse(QStringLiteral("Nota de saída não encontrada"));
}
// ---- end of printing from billed invoices

void RegisterPlugBoletoProcedures();  // the boleto registration history, below
// The payable-title detail's distribution table:
// NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(tabela, titulo) adds one cost
// row per item of the table, its percentage of the title's value. It commits nothing.
namespace {
void IncluirCustoTituloPagar(ProcedureCall& c)
{
    ArgCount(c, 2, 2, "INCLUIR_CUSTO_TITULO_PAGAR");
    const auto itens = c.Query(QStringLiteral("SELECT I.CODIGO_EMPENHO, I.CODIGO_OBJETO_CUSTO, I.PERCENTUAL * T.VALOR / 100 VALOR "
                                              "FROM NF_TABELA_RATEIO_ITEM I, NORVA_FIN.TITULO_PAGAR T "
                                              "WHERE I.ID_TABELA_RATEIO = :TABELA AND T.SEQUENCIAL_TITULO_PAGAR = :TITULO ORDER BY I.CODIGO_EMPENHO"),
                               {{QStringLiteral("TABELA"), c.args[0]}, {QStringLiteral("TITULO"), c.args[1]}});
    if (itens.empty()) throw EDatabaseError(QStringLiteral("ORA-20001: Tabela de rateio sem itens."));
    for (const auto& item : itens)
        c.Exec(QStringLiteral("INSERT INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
                              "CODIGO_OBJETO_CUSTO, VALOR) SELECT NVL(MAX(ID_CUSTO_TITULO_PAGAR), 0) + 1, :TITULO, :EMPENHO, :OBJETO, :VALOR "
                              "FROM NORVA_FIN.CUSTO_TITULO_PAGAR"),
               {{QStringLiteral("TITULO"), c.args[1]},
                {QStringLiteral("EMPENHO"), item.value(QStringLiteral("CODIGO_EMPENHO"))},
                {QStringLiteral("OBJETO"), item.value(QStringLiteral("CODIGO_OBJETO_CUSTO"))},
                {QStringLiteral("VALOR"), item.value(QStringLiteral("VALOR"))}});
}
} // namespace

// ---- e-document screen: cancelling NF-e
namespace {
// NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(nota, reimprime, justificativa, data, motivo,
// recepcao, pedido destino): the suite's cancellation of the invoice's documents; the
// stand-in keeps the justification and the date the screen reads back, and accepts an
// invoice it has already cancelled (the recording runs it again).
void CancelarNFe(ProcedureCall& c)
{
    ArgCount(c, 7, 7, "CANCELAR_NFE");
    const Variant id(ArgNum(c, 0, "Nota Fiscal"));
    if (c.Query(QStringLiteral("SELECT 1 X FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"), {{QStringLiteral("ID"), id}}).empty())
        Refuse(QStringLiteral("Nota fiscal não encontrada"));
    c.Exec(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = :J, DATA_CANCELAMENTO = NVL(DATA_CANCELAMENTO, :D) "
                          "WHERE ID_NOTA_FISCAL = :ID"),
           {{QStringLiteral("J"), c.args[2]}, {QStringLiteral("D"), c.args[3]}, {QStringLiteral("ID"), id}});
}
} // namespace

void RegisterCancelamentoNFeProcedures()
{
    using EmbeddedSql::RegisterProcedure;
    RegisterProcedure(QStringLiteral("NORVA.PKG_NORVA.SET_USUARIO"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE"), CancelarNFe);
    // The EPEC list's rebuild of an invoice's NF-e data: the demo invoices already hold it.
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.GERAR_NFE"), [](ProcedureCall& c) { ArgCount(c, 3, 3, "GERAR_NFE"); });
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE"), [](ProcedureCall& c) { ArgCount(c, 3, 3, "GERAR_ITEM_NFE"); });
}
// ---- end of e-document screen: cancelling NF-e

// ---- e-document screen: sending CT-e
namespace {
// NORVA_FIS.PKG_CTE.CANCELAR_CTE(cte, data, situacao): the suite undoes the CT-e's effects
// (titles, freight) when it is cancelled or denied; the stand-in checks the CT-e exists
// and records the situation it was given.
void CancelarCTeStandIn(ProcedureCall& c)
{
    ArgCount(c, 3, 3, "CANCELAR_CTE");
    const Variant id(ArgNum(c, 0, "CTe"));
    if (c.Query(QStringLiteral("SELECT 1 X FROM NORVA_FIS.CTE WHERE ID_CTE = :ID"), {{QStringLiteral("ID"), id}}).empty())
        Refuse(QStringLiteral("CTe não encontrado"));
    c.Exec(QStringLiteral("UPDATE NORVA_FIS.CTE SET SITUACAO = :S WHERE ID_CTE = :ID"), {{QStringLiteral("S"), c.args[2]}, {QStringLiteral("ID"), id}});
}
} // namespace

void RegisterEnvioCTeProcedures()
{
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIS.PKG_CTE.CANCELAR_CTE"), CancelarCTeStandIn);
}
// ---- end of e-document screen: sending CT-e

// ---- order detail: re-billing a return bulletin
namespace {
// NORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO(bulletin, product,
// re-billed order, destination customer, OUT quantity, OUT weight, OUT gross weight): what
// of the product the bulletin still has to re-bill for the destination. The bulletin's
// items of the product (of the returned order item, else of the bulletin item) with that
// destination (none: the items without one) give the quantity and weight returned; the
// items not cancelled of the product on the bulletin's re-billed orders (other than the
// given one) of that customer (none: of customers no such item names) are taken off, their
// pieces being the quantity of a unit item and the shipped quantity of a weight item, their
// weight the quantity of a weight item and the weight of a unit item. Neither goes below 0;
// the gross weight is NORVA_VEN.PESO_BRUTO_PRODUTO of the product, that weight, 0 and that
// quantity.
void QuantidadeRefaturamento(ProcedureCall& c)
{
    ArgCount(c, 7, 7, "QUANTIDADEREFATURAMENTO");
    const BoundValues v{{QStringLiteral("B"), Variant(ArgNum(c, 0, "Boletim"))},
                        {QStringLiteral("PR"), Variant(ArgNum(c, 1, "Produto"))},
                        {QStringLiteral("O"), Arg(c, 2)},
                        {QStringLiteral("C"), Arg(c, 3)}};
    const Row devolvido = Q(c.db, QStringLiteral("SELECT NVL(SUM(NVL(BI.QUANTIDADE, 0)), 0) Q, NVL(SUM(NVL(BI.PESO, 0)), 0) P\n"
                                                 "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
                                                 "  LEFT JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
                                                 " WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :B\n"
                                                 "   AND NVL(IP.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO) = :PR\n"
                                                 "   AND NVL(BI.CLIENTE_DESTINO_REFATURAMENTO, -1) = NVL(:C, -1)"),
                            v)
                              .front();
    const Row refaturado =
        Q(c.db, QStringLiteral("SELECT NVL(SUM(CASE WHEN NVL(I.TIPO_UNIDADE_MEDIDA, 'P') = 'P' THEN NVL(I.QUANTIDADE_EXPEDIDO, 0) "
                               "ELSE NVL(I.QUANTIDADE, 0) END), 0) Q,\n"
                               "       NVL(SUM(CASE WHEN NVL(I.TIPO_UNIDADE_MEDIDA, 'P') = 'P' THEN NVL(I.QUANTIDADE, 0) "
                               "ELSE NVL(I.QUANTIDADE_PESO, 0) END), 0) P\n"
                               "  FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO R\n"
                               "  JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
                               "  JOIN NORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
                               " WHERE R.ID_BOLETIM_OCORRENCIA_DEV = :B AND I.SEQUENCIAL_PRODUTO = :PR AND NVL(I.CANCELADO, 0) = 0\n"
                               "   AND R.SEQUENCIAL_PEDIDO <> NVL(:O, 0)\n"
                               "   AND ((:C IS NOT NULL AND PD.CODIGO_CLIENTE = :C) OR (:C IS NULL AND NOT EXISTS (\n"
                               "        SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
                               "          LEFT JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
                               "         WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :B AND NVL(IP.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO) = :PR\n"
                               "           AND BI.CLIENTE_DESTINO_REFATURAMENTO = PD.CODIGO_CLIENTE)))"),
          v)
            .front();
    const double quantidade = std::max(0.0, Num(devolvido, "Q") - Num(refaturado, "Q"));
    const double peso = std::max(0.0, Num(devolvido, "P") - Num(refaturado, "P"));
    const Row bruto = Q(c.db, QStringLiteral("SELECT NORVA_VEN.PESO_BRUTO_PRODUTO(:PR, :P, 0, :Q) G FROM DUAL"),
                        {{QStringLiteral("PR"), v.value(QStringLiteral("PR"))}, {QStringLiteral("P"), Variant(peso)}, {QStringLiteral("Q"), Variant(quantidade)}})
                          .front();
    c.SetOut(4, Variant(quantidade));
    c.SetOut(5, Variant(peso));
    c.SetOut(6, Variant(Num(bruto, "G")));
}
} // namespace
// ---- end of order detail: re-billing a return bulletin

void RegisterPackageProcedures()
{
    RegisterCancelamentoNFeProcedures();
    RegisterEnvioCTeProcedures();
    RegisterLoadListProcedures();
    RegisterPlugBoletoProcedures();
    RegisterStorageReturnProcedures();
    RegisterSettlementProcedures();
    RegisterReturnProcedures();
    RegisterPurchaseInvoiceProcedures();
    RegisterPurchaseItemAssetProcedures();
    RegisterPurchaseItemBatchProcedures();
    using EmbeddedSql::RegisterProcedure;
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), Faturamento);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO"), FaturamentoAntecipado);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT"), GeraNotaMarchant);
    RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO"), AbrirDataFaturamento);
    RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO"), FecharDataFaturamento);
    RegisterProcedure(QStringLiteral("NORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), FaturarMdfeRomaneio);
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL"), AtualizaLinhaDigitavel);
    RegisterProcedure(QStringLiteral("NORVA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"), AtualizaHistCreditoCliente);
    RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO"), GeraNossoNumero);
    // The Supplier Pay package talks to the credit service, which is not here: the checks,
    // the billing and the boleto request are accepted as they are, and a cancelled
    // billing is marked on the invoice as the package does.
    for (const char* passo : {"REVALIDARPREAUTORIZACAO", "ENVIARFATURAMENTO", "SOLICITARBOLETOS"})
        RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_SUPPLIER_PAY.") + QLatin1String(passo),
                          [passo](ProcedureCall& c) { ArgCount(c, 1, 1, passo); });
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO"), [](ProcedureCall& c) {
        ArgCount(c, 1, 1, "CANCELARFATURAMENTO");
        X(c.db, QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("ID"), Variant(ArgNum(c, 0, "Nota"))}});
    });
    RegisterProcedure(QStringLiteral("RAISE_APPLICATION_ERROR"), RaiseApplicationError);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"), QuantidadeRefaturamento);
    // The demo's purchase invoices keep no cost distribution of their own: a title of one
    // keeps the rows it has.
    RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR"),
                      [](ProcedureCall& c) { ArgCount(c, 2, 3, "GERA_CUSTO_TITULO_PAGAR"); });
    // The demo has no transfer orders whose box quantities an imported invoice would settle.
    RegisterProcedure(QStringLiteral("NORVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA"),
                      [](ProcedureCall& c) { ArgCount(c, 1, 1, "ATUALIZA_QTDE_CX_NOTA_ENTRADA"); });
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE"), DenegarNFeFacade);
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA"), ValidaRegraTransportadora);
    RegisterProcedure(QStringLiteral("NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO"), SetarFormaEmissao);

    RegisterProcedure(QStringLiteral("NORVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE"), GerarFrete);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO"), DesfazerFaturamento);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA"), CancelarNotaSaida);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE"), GeraPedidoDistribuicaoRede);
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE"), DesfazPedidoDistribRede);

    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO"), Tributacao);
    RegisterProcedure(QStringLiteral("NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR"), IncluirCustoTituloPagar);
}

// ---------------------------------------------------------------- invoice entry: titles and weights
namespace {
// NORVA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(nota): the invoice's net and gross weights are
// the sum of its items' weights (the stand-in keeps no tare).
void CalculaPesoB(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "CALCULA_PESO_B");
    X(c.db, QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = (SELECT NVL(SUM(I.PESO), 0) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I "
                           "WHERE I.SEQUENCIAL_NOTA_SAIDA = :N), PESO_BRUTO = (SELECT NVL(SUM(I.PESO), 0) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I "
                           "WHERE I.SEQUENCIAL_NOTA_SAIDA = :N) WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
      {{QStringLiteral("N"), Variant(ArgNum(c, 0, "Nota Fiscal"))}});
}

// NORVA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(nota, agente, espécie, condição): the invoice's
// receivable titles, one per instalment of the payment condition (one at the issue date
// when it has none). The value is split in cents with the remainder on the last, each
// numbered "<invoice>-<instalment>" and linked to the invoice and its order. An invoice
// that has titles already is refused rather than charged twice.
void GeraTitulo(ProcedureCall& c)
{
    ArgCount(c, 4, 4, "GERA_TITULO");
    const BoundValues nota{{QStringLiteral("N"), Variant(ArgNum(c, 0, "Nota Fiscal"))}};
    const auto ns = Q(c.db, QStringLiteral("SELECT NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, NVL(VALOR_TOTAL, 0) VALOR, "
                                           "DATA_EMISSAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), nota);
    if (ns.empty()) Refuse(QStringLiteral("Nota Fiscal não encontrada."));
    if (!Q(c.db, QStringLiteral("SELECT 1 X FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N"), nota).empty())
        Refuse(QStringLiteral("Nota Fiscal já possui títulos gerados."));
    const double especie = ArgNum(c, 2, "Espécie de Cobrança");
    std::vector<double> dias;
    for (const Row& p : Q(c.db, QStringLiteral("SELECT QUANTIDADE_DIAS D FROM NORVA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :S "
                                               "ORDER BY PARCELA"), {{QStringLiteral("S"), Variant(ArgNum(c, 3, "Condição de Pagamento"))}}))
        dias.push_back(Num(p, "D"));
    if (dias.empty()) dias.push_back(0);
    const Row& n = ns.front();
    const double total = Num(n, "VALOR");
    const double emissao = std::floor(Num(n, "DATA_EMISSAO"));
    const double parcela = std::floor(total * 100.0 / static_cast<double>(dias.size())) / 100.0;
    const auto especieTitulo = Q(c.db, QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO S FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E"),
                                 {{QStringLiteral("E"), Variant(especie)}});
    for (size_t i = 0; i < dias.size(); ++i) {
        const qint64 titulo = NextVal(c.db, "NORVA_FIN.SQ_TITULO_RECEBER");
        const double valor = i + 1 < dias.size() ? parcela : Round2(total - parcela * static_cast<double>(dias.size() - 1));
        X(c.db, QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                               "PARCELA, VALOR, VALOR_RECEBIDO, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, SEQUENCIAL_ESPECIE_TITULO, "
                               "CODIGO_REPRESENTANTE, ORIGEM, SITUACAO, USUARIO_CRIACAO, DATA_CRIACAO) "
                               "VALUES (:T, :E, :CLIENTE, :NUMERO, :PARCELA, :VALOR, 0, :EMISSAO, :VENCIMENTO, :ESPECIE, "
                               ":ESPECIE_TITULO, :AGENTE, 'F', 'A', USER, SYSDATE)"),
          {{QStringLiteral("T"), Variant(titulo)}, {QStringLiteral("E"), n.value(QStringLiteral("CODIGO_EMPRESA"))},
           {QStringLiteral("CLIENTE"), n.value(QStringLiteral("CODIGO_CLIENTE"))},
           {QStringLiteral("NUMERO"), Variant(QStringLiteral("%1-%2").arg(n.value(QStringLiteral("NOTA_SAIDA")).ToString()).arg(i + 1))},
           {QStringLiteral("PARCELA"), Variant(static_cast<double>(i + 1))}, {QStringLiteral("VALOR"), Variant(valor)},
           {QStringLiteral("EMISSAO"), Variant(emissao)}, {QStringLiteral("VENCIMENTO"), Variant(emissao + dias[i])},
           {QStringLiteral("ESPECIE"), Variant(especie)},
           {QStringLiteral("ESPECIE_TITULO"), especieTitulo.empty() ? Variant(Null) : especieTitulo[0].value(QStringLiteral("S"))},
           {QStringLiteral("AGENTE"), Arg(c, 1)}});
        X(c.db, QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
                               "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :PEDIDO, :N)"),
          {{QStringLiteral("T"), Variant(titulo)}, {QStringLiteral("PEDIDO"), n.value(QStringLiteral("SEQUENCIAL_PEDIDO"))},
           {QStringLiteral("N"), nota.value(QStringLiteral("N"))}});
    }
}

// The title functions the invoice entry's title list reads: the description is the
// title's number, the representative's description its company name, the settlement
// date the title's write-off date.
void RegisterInvoiceEntryRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    struct Lookup { const char* name; const char* sql; };
    static const Lookup lookups[] = {
        {"NORVA_FIN.DESCRICAO_TITULO_RECEBER", "SELECT NUMERO_TITULO V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :N"},
        {"NORVA_FIN.DESCRICAO_REPRESENTANTE", "SELECT RAZAO_SOCIAL V FROM NORVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :N"},
        {"NORVA_FIN.DATA_LIQUIDACAO", "SELECT DATA_BAIXA V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :N"}};
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PROCURA_CONTA_EMPENHO"), 3, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        return Q1(h, QStringLiteral("SELECT C.CONTA V FROM NORVA_GER.EMPENHO_CONTA EC, NORVA_FIS.CONTA_CONTABIL C "
                                              "WHERE C.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL AND EC.CODIGO_EMPENHO = :E "
                                              "AND EC.CODIGO_EMPRESA = :C AND NVL(EC.CODIGO_OBJETO_CUSTO, 0) = NVL(:O, 0)"),
                            {{QStringLiteral("E"), a[0]}, {QStringLiteral("C"), a[1]}, {QStringLiteral("O"), a[2]}}, Variant(Null));
    });
    for (const Lookup& l : lookups) {
        const QString sql = QString::fromUtf8(l.sql);
        RegisterRoutine(db, QLatin1String(l.name), 1, [sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(Null);
            return Q1(h, sql, {{QStringLiteral("N"), a[0]}}, Variant(Null));
        });
    }
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B"), CalculaPesoB);
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.GERA_TITULO"), GeraTitulo);
    // Boxes moved between orders (the items' shipped quantities follow their batch rows
    // through the load list's ATUALIZA_ITEM_PEDIDO): the stand-in keeps no reception
    // consistency of its own to rework, and no material is a virtual composition.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO"), [](ProcedureCall& c) {
        ArgCount(c, 1, 1, "ATUALIZA_CONSIST_ITEM_RECEPCAO");
    });
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.COMPOSICAO_VIRTUAL"), 1, [](sqlite3*, const std::vector<Variant>&) -> Variant {
        return Variant(0.0);
    });
}
} // namespace
// ---------------------------------------------------------------- end of invoice entry

// ---------------------------------------------------------------- road freight bills
namespace {
double FreightBill(const ProcedureCall& c)
{
    const double id = ArgNum(c, 0, "Frete CTRC");
    if (Q(c.db, QStringLiteral("SELECT 1 X FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :F"), {{QStringLiteral("F"), Variant(id)}}).empty())
        Refuse(QStringLiteral("Frete CTRC %1 não encontrado.").arg(id));
    return id;
}

// NORVA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(frete): a printed bill is cancelled, with who
// and when.
void CancelaFrete(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "CANCELA_FRETE");
    const double id = FreightBill(c);
    const auto rows = Q(c.db, QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :F"), {{QStringLiteral("F"), Variant(id)}});
    if (Txt(rows[0], "SITUACAO") != QLatin1String("I")) Refuse(QStringLiteral("Somente um CTRC impresso pode ser cancelado."));
    X(c.db, QStringLiteral("UPDATE NORVA_PEC.FRETE_CTRC SET SITUACAO = 'C', USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = SYSDATE "
                           "WHERE ID_FRETE_CTRC = :F"),
      {{QStringLiteral("F"), Variant(id)}});
}

// NORVA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(frete): the documents generated for the bill are
// forgotten (the stand-in keeps none of its own beyond the links).
void DesfazerNota(ProcedureCall& c)
{
    ArgCount(c, 1, 1, "DESFAZER_NOTA");
    X(c.db, QStringLiteral("UPDATE NORVA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = NULL, SEQUENCIAL_NOTA_SAIDA_FRETE = NULL "
                           "WHERE ID_FRETE_CTRC = :F"),
      {{QStringLiteral("F"), Variant(FreightBill(c))}});
}

// NORVA_PEC.PKG_FRETE_CTRC.GERA_NOTA(frete, objeto pagar, observacao, vencimento pagar,
// objeto receber, especie, vencimento receber, observacao receber, empenho receber,
// empenho pagar): the freight's documents. The stand-in checks the bill and the
// arguments and writes nothing else: titles and invoices belong to other modules.
void GeraNota(ProcedureCall& c)
{
    ArgCount(c, 10, 10, "GERA_NOTA");
    FreightBill(c);
}
} // namespace

namespace {
void RegisterFreightBillRoutines(sqlite3* db)
{
    // NORVA_MAT.GERAR_NUMERO_CTE(empresa): the next CT-e number of the company.
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_MAT.GERAR_NUMERO_CTE"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        const auto rows = Q(h, QStringLiteral("SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 N FROM NORVA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E"),
                            {{QStringLiteral("E"), a[0]}});
        return rows.front().value(QStringLiteral("N"));
    });
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE"), CancelaFrete);
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA"), DesfazerNota);
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_PEC.PKG_FRETE_CTRC.GERA_NOTA"), GeraNota);
}
} // namespace
// ---------------------------------------------------------------- end of road freight bills
// ---------------------------------------------------------------- payable titles
// The values of a payable title on a date: the demo charges neither interest nor fines,
// so what is open and what is updated are the value less what was paid, nothing once
// settled; what was settled is what was paid. The title's description is its supplier
// and number.
namespace {
void RegisterPayableTitleRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    struct Lookup { const char* name; int args; const char* sql; };
    static const Lookup lookups[] = {
        {"NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", 2,
         "SELECT CASE WHEN DATA_BAIXA IS NULL THEN VALOR - NVL(VALOR_PAGO, 0) ELSE 0 END V FROM NORVA_FIN.TITULO_PAGAR "
         "WHERE SEQUENCIAL_TITULO_PAGAR = :N"},
        {"NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 2,
         "SELECT CASE WHEN DATA_BAIXA IS NULL THEN VALOR - NVL(VALOR_PAGO, 0) ELSE 0 END V FROM NORVA_FIN.TITULO_PAGAR "
         "WHERE SEQUENCIAL_TITULO_PAGAR = :N"},
        {"NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", 3,
         "SELECT NVL(VALOR_PAGO, 0) V FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :N"},
        // The payable-title detail: what was paid of a title, and a supplier's state
        // ('B' when the demo marks it blocked).
        {"NORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", 1,
         "SELECT NVL(VALOR_PAGO, 0) V FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :N"},
        {"NORVA_MAT.SITUACAO_FORNECEDOR", 1,
         "SELECT CASE WHEN NVL(BLOQUEADO, 0) = 1 THEN 'B' ELSE SITUACAO END V FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :N"},
        // The detail's tabs: every occurrence type may be used by every demo user; the
        // account of a commitment for a company and object is the one its link names; the
        // demo's invoices come from no purchase order.
        {"NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", 1,
         "SELECT CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END V FROM NORVA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :N"},
        {"NORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", 1,
         "SELECT '' V FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"},
        {"NORVA_FIN.DESCRICAO_TITULO", 1,
         "SELECT F.RAZAO_SOCIAL || ' - ' || T.NUMERO_TITULO V FROM NORVA_FIN.TITULO_PAGAR T, NORVA_MAT.FORNECEDOR F "
         "WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR AND T.SEQUENCIAL_TITULO_PAGAR = :N"}};
    for (const Lookup& l : lookups) {
        const QString sql = QString::fromUtf8(l.sql);
        RegisterRoutine(db, QLatin1String(l.name), l.args, LembraLeituras([sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(Null);
            return Q1(h, sql, {{QStringLiteral("N"), a[0]}}, Variant(Null));
        }));
    }
}
} // namespace
// ---------------------------------------------------------------- end of payable titles
// ---------------------------------------------------------------- payment receipts
// The texts of a supplier's receipt: its titles among those of the receipt (key 0 of
// NORVA.CLAUSULA_IN) joined by ", " in key order, whatever the receipt's date; a CPF and a
// state registration as printed (the stand-in writes a registration as stored, the states'
// masks being the database's); and the net value of a title, which on the demo (no
// interest, no fines) is its value plus expenses less the rebate.
namespace {
void RegisterPaymentReceiptRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    struct Lista { const char* name; const char* column; };
    static const Lista listas[] = {
        {"NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO", "T.NUMERO_TITULO"},
        {"NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO", "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')"},
        {"NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO", "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')"},
        {"NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO", "T.OBSERVACAO"}};
    for (const Lista& l : listas) {
        const QString sql = QStringLiteral("SELECT %1 V FROM NORVA_FIN.TITULO_PAGAR T WHERE T.CODIGO_FORNECEDOR = :F "
                                           "AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) "
                                           "ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
                                .arg(QLatin1String(l.column));
        RegisterRoutine(db, QLatin1String(l.name), 2, [sql](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty()) return Variant(Null);
            QStringList partes;
            for (const Row& r : Q(h, sql, {{QStringLiteral("F"), a[0]}}))
                if (const QString v = Txt(r, "V").trimmed(); !v.isEmpty()) partes << v;
            return partes.isEmpty() ? Variant(Null) : Variant(partes.join(QStringLiteral(", ")));
        });
    }
    RegisterRoutine(db, QStringLiteral("NORVA.FORMATA_CPF"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString d = Digits(a[0].ToString());
        if (d.size() != 11) return a[0];
        return Variant(QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2)));
    });
    RegisterRoutine(db, QStringLiteral("NORVA.FORMATA_RG_INSCRICAO"), 3, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Variant(a[0].ToString().trimmed());
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.VALOR_LIQUIDO_PAGAR"), 1, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QStringLiteral("SELECT NVL(VALOR, 0) + NVL(DESPESAS, 0) - NVL(ABATIMENTO, 0) V FROM NORVA_FIN.TITULO_PAGAR "
                                              "WHERE SEQUENCIAL_TITULO_PAGAR = :N"),
                            {{QStringLiteral("N"), a[0]}}, Variant(Null));
    });
}
} // namespace
// ---------------------------------------------------------------- end of payment receipts
// ---- receivable titles list: what a title has settled (its received value), what was
// cancelled of it (the demo cancels nothing), its updated value by key alone, its value
// with a profit or loss, and whether a ledger account has children.
namespace {
void RegisterReceivableTitleRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    const auto coluna = [](sqlite3* h, const char* sql, const Variant& chave) -> Variant {
        if (chave.IsNullOrEmpty()) return Variant(Null);
        return Q1(h, QString::fromLatin1(sql), {{QStringLiteral("T"), chave}}, Variant(0.0));
    };
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO"), 2, LembraLeituras([coluna](sqlite3* h, const std::vector<Variant>& a) {
        return coluna(h, "SELECT NVL(VALOR_RECEBIDO, 0) V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", a[0]);
    }));
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS"), 1, [coluna](sqlite3* h, const std::vector<Variant>& a) {
        return coluna(h, "SELECT NVL(VALOR_RECEBIDO, 0) V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", a[0]);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(0.0);
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"), 1, [coluna](sqlite3* h, const std::vector<Variant>& a) {
        return coluna(h, "SELECT VALOR - NVL(VALOR_RECEBIDO, 0) V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", a[0]);
    });
    // A title's current portfolio: the one of its charging species.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.CARTEIRA_ATUAL"), 1, [](sqlite3* h, const std::vector<Variant>& a) {
        return Q1(h, QStringLiteral("SELECT EC.CARTEIRA V FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.ESPECIE_COBRANCA EC "
                                              "WHERE T.SEQUENCIAL_TITULO_RECEBER = :T AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
                            {{QStringLiteral("T"), a[0]}}, Variant(Null));
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.VALOR_TITULO_LUCRO_PERDA"), 2, LembraLeituras([coluna](sqlite3* h, const std::vector<Variant>& a) {
        return coluna(h, "SELECT VALOR + NVL(VALOR_LUCRO_PERDA, 0) V FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", a[0]);
    }));
    // The settlement transaction of a title for a kind of settlement type: the latest
    // transaction of that kind under which one of the title's invoice receipts was settled.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO"), 2, [](sqlite3* h, const std::vector<Variant>& a) {
        return Q1(h, QStringLiteral("SELECT MAX(TTB.ID_TRANSACAO_LIQUIDACAO) V FROM NORVA_FIN.TRANSACAO_TIPO_BAIXA TTB, NORVA_FIN.TIPO_BAIXA TB, "
                                              "NORVA_FIN.TRANSACAO_RECEBER_PAGAR TRP, NORVA_FIN.RECEBIMENTO_FATURA RF "
                                              "WHERE TB.CODIGO_TIPO_BAIXA = TTB.CODIGO_TIPO_BAIXA AND TB.TIPO = :K "
                                              "AND TRP.ID_TRANSACAO_LIQUIDACAO = TTB.ID_TRANSACAO_LIQUIDACAO "
                                              "AND RF.SEQUENCIAL_RECEBIMENTO_FATURA = TRP.SEQUENCIAL_RECEBIMENTO_FATURA "
                                              "AND RF.SEQUENCIAL_TITULO_RECEBER = :T"),
                            {{QStringLiteral("T"), a[0]}, {QStringLiteral("K"), a[1]}}, Variant(Null));
    });
    // The demo's banks keep no title withdrawn from them.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(0.0);
    });
    // A temporary title for a Serasa/PEFIN item's boleto: the item's company, dates, amount
    // and charging species on the customer and account of the first title it gathers,
    // recorded as the item's generated title.
    RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN"), 1, [](sqlite3* h, const std::vector<Variant>& a) {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const BoundValues item{{QStringLiteral("I"), a[0]}};
        const auto origem = Q(h, QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) T FROM NORVA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO WHERE ID_SERASA_PEFIN_ITEM = :I"),
                              item);
        if (origem.empty() || origem[0].value(QStringLiteral("T")).IsNullOrEmpty()) Refuse(QStringLiteral("Item do Serasa/PEFIN sem títulos."));
        const Variant novo(double(NextVal(h, "NORVA_FIN.SQ_TITULO_RECEBER") + 95000));
        X(h, QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                            "NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ID_ESPECIE_COBRANCA, "
                            "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, MANUAL, "
                            "SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO) "
                            "SELECT :N, I.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO, I.VALOR_BOLETO, "
                            "I.DATA_EMISSAO, I.DATA_VENCIMENTO, I.DATA_VENCIMENTO, I.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, "
                            "T.CODIGO_EMPENHO, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_ESPECIE, 'D', 1, 'A', USER, SYSDATE "
                            "FROM NORVA_FIN.SERASA_PEFIN_ITEM I, NORVA_FIN.TITULO_RECEBER T "
                            "WHERE I.ID_SERASA_PEFIN_ITEM = :I AND T.SEQUENCIAL_TITULO_RECEBER = :T"),
          {{QStringLiteral("N"), novo}, {QStringLiteral("I"), a[0]}, {QStringLiteral("T"), origem[0].value(QStringLiteral("T"))}});
        X(h, QStringLiteral("UPDATE NORVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :N WHERE ID_SERASA_PEFIN_ITEM = :I"),
          {{QStringLiteral("N"), novo}, {QStringLiteral("I"), a[0]}});
        return novo;
    });
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), 1, [coluna](sqlite3* h, const std::vector<Variant>& a) {
        return coluna(h, "SELECT COUNT(*) V FROM NORVA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = :T", a[0]);
    });
}
} // namespace
// ---------------------------------------------------------------- end of receivable titles

// ---------------------------------------------------------------- boleto registration service
// NORVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(titulo, json, retorno, resultado, mensagem):
// one row of the exchange history, with the database user and the time.
void RegisterPlugBoletoProcedures()
{
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG"), [](ProcedureCall& c) {
        ArgCount(c, 5, 5, "INSERIR_LOG");
        X(c.db, QStringLiteral("INSERT INTO NF_HISTORICO_PLUGBOLETO (SEQUENCIAL_TITULO_RECEBER, JSON, JSON_RETORNO, RESULTADO, MENSAGEM, "
                               "USUARIO, DATA) VALUES (:T, :J, :R, :RES, :M, USER, SYSDATE)"),
          {{QStringLiteral("T"), Arg(c, 0)}, {QStringLiteral("J"), Arg(c, 1)}, {QStringLiteral("R"), Arg(c, 2)},
           {QStringLiteral("RES"), Arg(c, 3)}, {QStringLiteral("M"), Arg(c, 4)}});
    });
    // NORVA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(origem, numero, conta contábil, espécie,
    // banco, conta, vencimento, "C"/"S", "VA"/"VT"): a new title for the open value of the
    // source, linked to it by a boleto conversion (ORIGEM 'B'). The demo leaves the source as is.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR"), [](ProcedureCall& c) {
        ArgCount(c, 9, 9, "GERA_TITULO_COMPLEMENTAR");
        const Variant origem(ArgNum(c, 0, "Título"));
        if (Q(c.db, QStringLiteral("SELECT 1 X FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"), {{QStringLiteral("T"), origem}}).empty())
            Refuse(QStringLiteral("Título de origem não encontrado."));
        const Variant novo(double(NextVal(c.db, "NORVA_FIN.SQ_TITULO_RECEBER") + 90000));
        const Variant conversao(double(NextVal(c.db, "NORVA_FIN.SQ_CONVERSAO_TITULO_RECEBER")));
        X(c.db, QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
                               "NUMERO_TITULO, PARCELA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
                               "SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, MANUAL, SITUACAO_APROVACAO, "
                               "USUARIO_CRIACAO, DATA_CRIACAO) SELECT :N, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, :NUM, PARCELA, "
                               "VALOR - NVL(VALOR_RECEBIDO, 0), TRUNC(SYSDATE), :V, :V, :E, :B, :CC, :CT, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
                               "ORIGEM, MANUAL, SITUACAO_APROVACAO, USER, SYSDATE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
          {{QStringLiteral("N"), novo}, {QStringLiteral("NUM"), Arg(c, 1)}, {QStringLiteral("CT"), Arg(c, 2)}, {QStringLiteral("E"), Arg(c, 3)},
           {QStringLiteral("B"), Arg(c, 4)}, {QStringLiteral("CC"), Arg(c, 5)}, {QStringLiteral("V"), Arg(c, 6)}, {QStringLiteral("T"), origem}});
        X(c.db, QStringLiteral("INSERT INTO NORVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE, ORIGEM) "
                               "SELECT :C, SYSDATE, CODIGO_CLIENTE, 'B' FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
          {{QStringLiteral("C"), conversao}, {QStringLiteral("T"), origem}});
        for (const auto& [coluna, titulo] : {std::pair{"SEQUENCIAL_TITULO_ORIGEM", origem}, std::pair{"SEQUENCIAL_TITULO_DESTINO", novo}})
            X(c.db, QStringLiteral("INSERT INTO NORVA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, %1) VALUES (:I, :C, :T)")
                        .arg(QLatin1String(coluna)),
              {{QStringLiteral("I"), Variant(double(NextVal(c.db, "NORVA_FIN.SQ_ITEM_CONVERSAO_RECEBER")))},
               {QStringLiteral("C"), conversao}, {QStringLiteral("T"), titulo}});
    });
    // NORVA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(origem): the titles of the source's
    // boleto conversions go, with the conversions.
    EmbeddedSql::RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR"), [](ProcedureCall& c) {
        ArgCount(c, 1, 1, "EXCLUI_TITULO_COMPLEMENTAR");
        const BoundValues t{{QStringLiteral("T"), Variant(ArgNum(c, 0, "Título"))}};
        const QString conversoes = QStringLiteral("SELECT O.SEQUENCIAL_CONVERSAO FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER O, NORVA_FIN.CONVERSAO_TITULO_RECEBER C "
                                                  "WHERE O.SEQUENCIAL_TITULO_ORIGEM = :T AND C.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO "
                                                  "AND C.ORIGEM = 'B'");
        X(c.db, QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT D.SEQUENCIAL_TITULO_DESTINO "
                               "FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER D WHERE D.SEQUENCIAL_CONVERSAO IN (") + conversoes + QStringLiteral("))"), t);
        X(c.db, QStringLiteral("DELETE FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN (") + conversoes + QStringLiteral(")"), t);
        X(c.db, QStringLiteral("DELETE FROM NORVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO NOT IN (SELECT SEQUENCIAL_CONVERSAO "
                               "FROM NORVA_FIN.CONVERSAO_TITULO_RECEBER)"));
    });
}

// NORVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(empresa, número, parcela, separador,
// formato): the number, the separator ("-" when none) and the instalment.
void RegisterPlugBoletoFunctions(sqlite3* db)
{
    EmbeddedSql::RegisterRoutine(db, QStringLiteral("NORVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER"), 5,
                                 [](sqlite3*, const std::vector<Variant>& a) {
                                     if (a[1].IsNullOrEmpty()) return Variant(Null);
                                     const QString separador = a[3].IsNullOrEmpty() ? QStringLiteral("-") : a[3].ToString();
                                     return Variant(a[1].ToString() + separador + QString::number(a[2].ToInt()));
                                 });
}
// ---------------------------------------------------------------- end of boleto registration service

} // namespace StandIn
