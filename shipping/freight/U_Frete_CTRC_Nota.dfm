inherited F_Frete_CTRC_Nota: TF_Frete_CTRC_Nota
  Caption = 'Frete CTRC - Notas Fiscais Transportadas'
  Width = 540
  Height = 200
  object rg_Especie: TDBRadioGroup
    Left = 8
    Top = 40
    Width = 300
    Height = 40
    Caption = '  Espécie  '
    DataSource = DS_FreteCTRCNota
    DataField = 'MODELO_NF'
    Columns = 2
    Items.Strings = (
      'NFe'
      'NF Modelo 1A')
  end
  object pnl_NFe: TPanel
    Left = 8
    Top = 84
    Width = 520
    Height = 100
    BevelOuter = bvNone
    object cb_Propria: TDBCheckBox
      Left = 0
      Top = 0
      Width = 160
      Height = 17
      Caption = 'Nota Fiscal Própria'
      DataSource = DS_FreteCTRCNota
      DataField = 'NOTA_FISCAL_PROPRIA'
    end
    object pnl_Propria: TPanel
      Left = 0
      Top = 25
      Width = 520
      Height = 60
      BevelOuter = bvNone
      object Label1: TLabel
        Left = 0
        Top = 0
        Width = 110
        Height = 15
        Caption = 'Número'
      end
      object ed_NumeroPropria: TDBEdit
        Left = 0
        Top = 16
        Width = 80
        Height = 21
        DataSource = DS_FreteCTRCNota
        DataField = 'NUMERO_DOCUMENTO'
      end
      object b_NotaPropria: TSpeedButton
        Left = 82
        Top = 15
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_Chave: TLabel
        Left = 110
        Top = 19
        Width = 400
        Height = 15
        Caption = ''
      end
    end
    object pnl_Terceiros: TPanel
      Left = 0
      Top = 50
      Width = 520
      Height = 40
      BevelOuter = bvNone
      object Label2: TLabel
        Left = 0
        Top = 0
        Width = 110
        Height = 15
        Caption = 'Chave Acesso NFe'
      end
      object ed_ChaveTerceiros: TDBEdit
        Left = 0
        Top = 16
        Width = 340
        Height = 21
        DataSource = DS_FreteCTRCNota
        DataField = 'CHAVE_ACESSO_NFE'
      end
    end
  end
  object pnl_1A: TPanel
    Left = 8
    Top = 84
    Width = 520
    Height = 200
    BevelOuter = bvNone
    object Label3: TLabel
      Left = 0
      Top = 0
      Width = 110
      Height = 15
      Caption = 'Data Emissão'
    end
    object ed_DataEmissao: TDBDateEdit
      Left = 0
      Top = 16
      Width = 100
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'DATA_EMISSAO'
    end
    object Label4: TLabel
      Left = 110
      Top = 0
      Width = 110
      Height = 15
      Caption = 'CFOP'
    end
    object ed_CFOP: TDBEdit
      Left = 110
      Top = 16
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'CODIGO_NATUREZA_OPERACAO'
    end
    object Label5: TLabel
      Left = 200
      Top = 0
      Width = 110
      Height = 15
      Caption = 'Série'
    end
    object ed_Serie: TDBEdit
      Left = 200
      Top = 16
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'SERIE'
    end
    object Label6: TLabel
      Left = 290
      Top = 0
      Width = 110
      Height = 15
      Caption = 'Documento'
    end
    object ed_Documento: TDBEdit
      Left = 290
      Top = 16
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'NUMERO_DOCUMENTO'
    end
    object Label7: TLabel
      Left = 0
      Top = 44
      Width = 110
      Height = 15
      Caption = 'BC Cálculo ICMS'
    end
    object ed_BaseIcms: TDBEdit
      Left = 0
      Top = 60
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'BASE_CALCULO_ICMS'
    end
    object Label8: TLabel
      Left = 110
      Top = 44
      Width = 110
      Height = 15
      Caption = 'ICMS'
    end
    object ed_Icms: TDBEdit
      Left = 110
      Top = 60
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'VALOR_ICMS'
    end
    object Label9: TLabel
      Left = 220
      Top = 44
      Width = 110
      Height = 15
      Caption = 'BC Cálculo ICMS ST'
    end
    object ed_BaseIcmsSt: TDBEdit
      Left = 220
      Top = 60
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'BASE_CALCULO_ICMS_ST'
    end
    object Label10: TLabel
      Left = 340
      Top = 44
      Width = 110
      Height = 15
      Caption = 'ICMS ST'
    end
    object ed_IcmsSt: TDBEdit
      Left = 340
      Top = 60
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'VALOR_ICMS_ST'
    end
    object Label11: TLabel
      Left = 0
      Top = 88
      Width = 110
      Height = 15
      Caption = 'Total Produtos'
    end
    object ed_TotalProdutos: TDBEdit
      Left = 0
      Top = 104
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'VALOR_PRODUTOS'
    end
    object Label12: TLabel
      Left = 110
      Top = 88
      Width = 110
      Height = 15
      Caption = 'Total NF'
    end
    object ed_TotalNF: TDBEdit
      Left = 110
      Top = 104
      Width = 90
      Height = 21
      DataSource = DS_FreteCTRCNota
      DataField = 'VALOR_TOTAL_NF'
    end
  end
end
