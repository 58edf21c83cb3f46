inherited F_Nota_Entrada_Detalhe_Novo: TF_Nota_Entrada_Detalhe_Novo
  Caption = 'Nota de Entrada'
  Width = 780
  Height = 460
  object pnlCabecalho: TPanel
    Left = 0
    Top = 37
    Width = 780
    Height = 136
    Align = alTop
    BevelOuter = bvNone
    object Label_Categoria: TLabel
      Left = 8
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Categoria'
    end
    object DBEdit28: TDBEdit
      Left = 8
      Top = 20
      Width = 70
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'SEQUENCIAL_CATEGORIA_ENTRADA'
    end
    object b_categoria: TSpeedButton
      Left = 80
      Top = 19
      Width = 24
      Height = 22
      Caption = '...'
      Hint = 'Pesquisar Categoria'
      ShowHint = True
    end
    object Label_Empresa: TLabel
      Left = 112
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Empresa'
    end
    object DBEdit5: TDBEdit
      Left = 112
      Top = 20
      Width = 50
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'CODIGO_EMPRESA'
    end
    object b_empresa: TSpeedButton
      Left = 164
      Top = 19
      Width = 24
      Height = 22
      Caption = '...'
      Hint = 'Pesquisar Empresa'
      ShowHint = True
    end
    object Label1: TLabel
      Left = 196
      Top = 4
      Width = 90
      Height = 15
      Caption = 'Fornecedor'
    end
    object DBEdit1: TDBEdit
      Left = 196
      Top = 20
      Width = 70
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'CODIGO_FORNECEDOR'
    end
    object b_fornecedor: TSpeedButton
      Left = 268
      Top = 19
      Width = 24
      Height = 22
      Caption = '...'
      Hint = 'Pesquisar Fornecedor'
      ShowHint = True
    end
    object Label_CNPJ: TLabel
      Left = 296
      Top = 4
      Width = 90
      Height = 15
      Caption = 'CNPJ/CPF'
    end
    object DBEdtCNPJPessoa: TDBEdit
      Left = 296
      Top = 20
      Width = 130
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'CGC_FORNECEDOR'
    end
    object DBText1: TDBText
      Left = 432
      Top = 23
      Width = 320
      Height = 17
      DataSource = DS_Nota_Entrada
      DataField = 'RAZAO_SOCIAL_FORNECEDOR'
    end
    object Label_Nota: TLabel
      Left = 8
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Documento'
    end
    object DBEdit2: TDBEdit
      Left = 8
      Top = 64
      Width = 80
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'NOTA_ENTRADA'
    end
    object Label_Serie: TLabel
      Left = 96
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Série'
    end
    object DBEdit3: TDBEdit
      Left = 96
      Top = 64
      Width = 40
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'SERIE'
    end
    object Label_Especie: TLabel
      Left = 144
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Espécie'
    end
    object DBEdit4: TDBEdit
      Left = 144
      Top = 64
      Width = 50
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'ESPECIE'
    end
    object Label_Modelo: TLabel
      Left = 202
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Modelo'
    end
    object DBEdtModeloDocumento: TDBEdit
      Left = 202
      Top = 64
      Width = 40
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'CODIGO_MODELO_DOCUMENTO'
    end
    object Label_Emissao: TLabel
      Left = 250
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Emissão'
    end
    object dbDataEmissao: TDBDateEdit
      Left = 250
      Top = 64
      Width = 100
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'DATA_EMISSAO'
    end
    object Label_Entrada: TLabel
      Left = 358
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Entrada'
    end
    object DBDateEdit1: TDBDateEdit
      Left = 358
      Top = 64
      Width = 100
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'DATA_ENTRADA'
    end
    object Label_Total: TLabel
      Left = 466
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Valor Total'
    end
    object DBEdit6: TDBEdit
      Left = 466
      Top = 64
      Width = 100
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'VALOR_TOTAL'
    end
    object Label_Natureza: TLabel
      Left = 574
      Top = 48
      Width = 90
      Height = 15
      Caption = 'Natureza Operação'
    end
    object Edit1: TComboBox
      Left = 574
      Top = 64
      Width = 120
      Height = 21
    end
    object Label_Chave: TLabel
      Left = 8
      Top = 92
      Width = 90
      Height = 15
      Caption = 'Chave de Acesso'
    end
    object DBEdit_ChaveAcessoNFe: TDBEdit
      Left = 8
      Top = 108
      Width = 330
      Height = 21
      DataSource = DS_Nota_Entrada
      DataField = 'CHAVE_ACESSO_NFE'
    end
    object imgChaveValidaSefaz: TImage
      Left = 344
      Top = 108
      Width = 20
      Height = 20
      Hint = 'Nota Importada, válida no SEFAZ'
      ShowHint = True
      Visible = False
    end
    object b_conferir_nota: TSpeedButton
      Left = 600
      Top = 104
      Width = 100
      Height = 22
      Caption = '&Fechar Nota'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabSheetItens: TTabSheet
      Caption = 'Itens'
    end
    object tsDocumentosRelacionados: TTabSheet
      Caption = 'Documentos Relacionados'
    end
  end
end
