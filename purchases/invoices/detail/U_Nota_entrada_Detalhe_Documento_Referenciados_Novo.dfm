inherited F_Nota_entrada_Detalhe_Documento_Referenciados_Novo: TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo
  Caption = 'Detalhes Documentos Relacionados'
  Position = poScreenCenter
  Width = 680
  Height = 340
  object pc_Notas: TPageControl
    Left = 0
    Top = 36
    Width = 670
    Height = 270
    object ts_nota_entrada: TTabSheet
      Caption = 'Nota Entrada'
      object lblCnpjNE: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Fornecedor/Cliente'
      end
      object edtCnpjNE: TDBEdit
        Left = 8
        Top = 24
        Width = 140
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CODIGO_FORNECEDOR'
      end
      object b_cnpjNE: TSpeedButton
        Left = 150
        Top = 24
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtClienteFornecedorNE: TDBText
        Left = 178
        Top = 27
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'CLIENTE_FORNECEDOR'
      end
      object lblNumeroNE: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Nº Nota'
      end
      object edtNumeroNE: TDBEdit
        Left = 8
        Top = 68
        Width = 110
        Height = 21
        DataSource = DS_Documentos
        DataField = 'NUMERO_DOCUMENTO'
      end
      object b_numeroNE: TSpeedButton
        Left = 120
        Top = 68
        Width = 22
        Height = 21
        Caption = '...'
      end
      object lblSerieNE: TLabel
        Left = 150
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Série'
      end
      object edtSerieNE: TDBEdit
        Left = 150
        Top = 68
        Width = 50
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SERIE'
        ReadOnly = True
      end
      object lblEspecieNE: TLabel
        Left = 206
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Espécie'
      end
      object edtEspecieNE: TDBEdit
        Left = 206
        Top = 68
        Width = 60
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ESPECIE'
        ReadOnly = True
      end
      object lblChaveNE: TLabel
        Left = 8
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Chave de Acesso'
      end
      object edtChaveNE: TDBEdit
        Left = 8
        Top = 112
        Width = 330
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CHAVE_ACESSO'
        ReadOnly = True
      end
      object lblDataEntradaNE: TLabel
        Left = 344
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Data Entrada'
      end
      object edtDataEntradaNE: TDBEdit
        Left = 344
        Top = 112
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'DATA_ENTRADA'
        ReadOnly = True
      end
      object lblValorRateio: TLabel
        Left = 440
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Valor Rateio'
      end
      object edtValorRateio: TDBEdit
        Left = 440
        Top = 112
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'VALOR_RATEIO'
      end
    end
    object ts_nota_saida: TTabSheet
      Caption = 'Nota Saída'
      object lblRomaneio: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Romaneio'
      end
      object edtRomaneio: TDBEdit
        Left = 8
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SEQUENCIAL_ROMANEIO'
      end
      object b_romaneio: TSpeedButton
        Left = 110
        Top = 24
        Width = 22
        Height = 21
        Caption = '...'
      end
      object lblNumeroNS: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Nº Nota'
      end
      object edtNumeroNS: TDBEdit
        Left = 8
        Top = 68
        Width = 110
        Height = 21
        DataSource = DS_Documentos
        DataField = 'NUMERO_DOCUMENTO'
      end
      object b_numeroNS: TSpeedButton
        Left = 120
        Top = 68
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtClienteNS: TDBText
        Left = 150
        Top = 71
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'CLIENTE_FORNECEDOR'
      end
      object lblSerieNS: TLabel
        Left = 8
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Série'
      end
      object edtSerieNS: TDBEdit
        Left = 8
        Top = 112
        Width = 50
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SERIE'
        ReadOnly = True
      end
      object lblEspecieNS: TLabel
        Left = 64
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Espécie'
      end
      object edtEspecieNS: TDBEdit
        Left = 64
        Top = 112
        Width = 60
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ESPECIE'
        ReadOnly = True
      end
      object lblChaveNS: TLabel
        Left = 130
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Chave de Acesso'
      end
      object edtChaveNS: TDBEdit
        Left = 130
        Top = 112
        Width = 330
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CHAVE_ACESSO'
        ReadOnly = True
      end
    end
    object TabNFP: TTabSheet
      Caption = 'Recebimento de Gado'
      object lblFornecedorRG: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Fornecedor'
      end
      object edtFornecedorRG: TDBEdit
        Left = 8
        Top = 24
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CODIGO_FORNECEDOR'
      end
      object b_fornecedorRG: TSpeedButton
        Left = 100
        Top = 24
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtFornecedorRG: TDBText
        Left = 128
        Top = 27
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'DESCRICAO_FORNECEDOR'
      end
      object lblNotaRG: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Nota'
      end
      object edtNotaRG: TDBEdit
        Left = 8
        Top = 68
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ID_NOTA_FISCAL_PRODUTOR'
      end
      object b_notaRG: TSpeedButton
        Left = 100
        Top = 68
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtNotaRG: TDBText
        Left = 128
        Top = 71
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'DESCRICAO_NOTA'
      end
      object lblRecebimento: TLabel
        Left = 8
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Recebimento'
      end
      object edtRecebimento: TDBEdit
        Left = 8
        Top = 112
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ID_RECEBIMENTO_GADO'
      end
      object b_recebimento: TSpeedButton
        Left = 100
        Top = 112
        Width = 22
        Height = 21
        Caption = '...'
      end
      object lblSerieRG: TLabel
        Left = 130
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Série'
      end
      object edtSerieRG: TDBEdit
        Left = 130
        Top = 112
        Width = 50
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SERIE'
      end
      object lblValorRG: TLabel
        Left = 186
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Valor'
      end
      object edtValorRG: TDBEdit
        Left = 186
        Top = 112
        Width = 100
        Height = 21
        DataSource = DS_Documentos
        DataField = 'VALOR_TOTAL'
        ReadOnly = True
      end
      object edtFreteRG: TDBEdit
        Left = 292
        Top = 112
        Width = 100
        Height = 21
        DataSource = DS_Documentos
        DataField = 'VALOR_FRETE'
      end
    end
    object TabNP: TTabSheet
      Caption = 'Nota Fiscal Produtor'
      object lblModelo: TLabel
        Left = 8
        Top = 8
        Width = 160
        Height = 15
        Caption = 'Modelo Documento Fiscal'
      end
      object cbModelo: TDBLookupComboBox
        Left = 8
        Top = 24
        Width = 240
        Height = 21
        DataSource = DS_Documentos
        DataField = 'NP_MODELO_DOCUMENTO_FISCAL'
        ListSource = DS_modeloDocumentoFiscal
        KeyField = 'MODELO_DOCUMENTO_FISCAL'
        ListField = 'DESCRICAO_DOCUMENTO_FISCAL'
      end
      object lblEspecieNP: TLabel
        Left = 254
        Top = 8
        Width = 60
        Height = 15
        Caption = 'Espécie'
      end
      object cbEspecieNP: TDBComboBox
        Left = 254
        Top = 24
        Width = 70
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ESPECIE'
        Enabled = False
        Items.Strings = (
          'NF'
          'NFe'
          'NFP')
      end
      object lblChaveNP: TLabel
        Left = 330
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Chave de Acesso'
      end
      object edtChaveNP: TDBEdit
        Left = 330
        Top = 24
        Width = 300
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CHAVE_ACESSO'
      end
      object lblNumeroNP: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = ' Número'
      end
      object edtNumeroNP: TDBEdit
        Left = 8
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Documentos
        DataField = 'NUMERO_DOCUMENTO'
        MaxLength = 9
      end
      object lblSerieNP: TLabel
        Left = 114
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Série / Sub-Série'
      end
      object edtSerieNP: TDBEdit
        Left = 114
        Top = 68
        Width = 80
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SERIE'
        CharCase = ecUpperCase
      end
      object lblPecuarista: TLabel
        Left = 8
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Pecuarista'
      end
      object edtPecuarista: TDBEdit
        Left = 8
        Top = 112
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CODIGO_ENTIDADE'
      end
      object b_pecuarista: TSpeedButton
        Left = 100
        Top = 112
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtPecuarista: TDBText
        Left = 128
        Top = 115
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'CLIENTE_FORNECEDOR'
      end
      object lblPropriedade: TLabel
        Left = 8
        Top = 140
        Width = 120
        Height = 15
        Caption = 'Propriedade Rural'
      end
      object edtPropriedade: TDBEdit
        Left = 8
        Top = 156
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'NP_ID_PROPRIEDADE_RURAL'
      end
      object b_propriedade: TSpeedButton
        Left = 100
        Top = 156
        Width = 22
        Height = 21
        Caption = '...'
      end
      object txtPropriedade: TDBText
        Left = 128
        Top = 159
        Width = 360
        Height = 15
        DataSource = DS_Documentos
        DataField = 'DESC_PROPRIEDADE_RURAL'
      end
      object lblDataEmissaoNP: TLabel
        Left = 8
        Top = 184
        Width = 90
        Height = 15
        Caption = 'Data Emissão'
      end
      object edtDataEmissaoNP: TDBDateEdit
        Left = 8
        Top = 200
        Width = 100
        Height = 21
        DataSource = DS_Documentos
        DataField = 'DATA_EMISSAO'
      end
    end
    object TabCTe: TTabSheet
      Caption = 'CT-e'
      object lblCte: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'CT-e'
      end
      object edtCte: TDBEdit
        Left = 8
        Top = 24
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ID_CTE'
      end
      object b_cte: TSpeedButton
        Left = 100
        Top = 24
        Width = 22
        Height = 21
        Caption = '...'
      end
      object lblEspecieCT: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Espécie'
      end
      object edtEspecieCT: TDBEdit
        Left = 8
        Top = 68
        Width = 60
        Height = 21
        DataSource = DS_Documentos
        DataField = 'ESPECIE'
        ReadOnly = True
      end
      object lblSerieCT: TLabel
        Left = 74
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Série'
      end
      object edtSerieCT: TDBEdit
        Left = 74
        Top = 68
        Width = 50
        Height = 21
        DataSource = DS_Documentos
        DataField = 'SERIE'
        ReadOnly = True
      end
      object lblDataCT: TLabel
        Left = 130
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Data Emissão'
      end
      object edtDataCT: TDBEdit
        Left = 130
        Top = 68
        Width = 90
        Height = 21
        DataSource = DS_Documentos
        DataField = 'DATA_EMISSAO'
        ReadOnly = True
      end
      object lblChaveCT: TLabel
        Left = 8
        Top = 96
        Width = 120
        Height = 15
        Caption = 'Chave de Acesso'
      end
      object edtChaveCT: TDBEdit
        Left = 8
        Top = 112
        Width = 330
        Height = 21
        DataSource = DS_Documentos
        DataField = 'CHAVE_ACESSO'
        ReadOnly = True
      end
    end
  end
end
