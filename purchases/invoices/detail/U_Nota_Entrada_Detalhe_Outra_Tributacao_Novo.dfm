inherited F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo: TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo
  Caption = 'Detalhes Imposto'
  Position = poScreenCenter
  Width = 600
  Height = 260
  object Label1: TLabel
    Left = 8
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Imposto'
  end
  object DBEdit4: TDBEdit
    Left = 8
    Top = 60
    Width = 80
    Height = 21
    DataSource = DS_Outra_Tributacao
    DataField = 'CODIGO_TIPO_IMPOSTO'
  end
  object b_imposto: TSpeedButton
    Left = 90
    Top = 59
    Width = 24
    Height = 22
    Caption = '...'
  end
  object DBText1: TDBText
    Left = 120
    Top = 63
    Width = 460
    Height = 17
    DataSource = DS_Outra_Tributacao
    DataField = 'NOME_IMPOSTO'
  end
  object PanelCodigoRetencao: TPanel
    Left = 0
    Top = 86
    Width = 590
    Height = 46
    BevelOuter = bvNone
    object Label5: TLabel
      Left = 8
      Top = 2
      Width = 100
      Height = 15
      Caption = 'Código Retenção'
    end
    object DBEdit5: TDBEdit
      Left = 8
      Top = 18
      Width = 80
      Height = 21
      DataSource = DS_Outra_Tributacao
      DataField = 'CODIGO_RETENCAO'
    end
    object b_CodigoRetencao: TSpeedButton
      Left = 90
      Top = 17
      Width = 24
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 120
      Top = 21
      Width = 460
      Height = 17
      DataSource = DS_Outra_Tributacao
      DataField = 'DESCRICAO_CODIGO_RETENCAO'
    end
  end
  object Label2: TLabel
    Left = 8
    Top = 138
    Width = 100
    Height = 15
    Caption = 'Base Cálculo'
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 154
    Width = 120
    Height = 21
    DataSource = DS_Outra_Tributacao
    DataField = 'BASE_CALCULO'
  end
  object Label3: TLabel
    Left = 136
    Top = 138
    Width = 80
    Height = 15
    Caption = 'Alíquota'
  end
  object DBEdit2: TDBEdit
    Left = 136
    Top = 154
    Width = 80
    Height = 21
    DataSource = DS_Outra_Tributacao
    DataField = 'ALIQUOTA'
  end
  object Label4: TLabel
    Left = 224
    Top = 138
    Width = 100
    Height = 15
    Caption = 'Valor'
  end
  object DBEdit3: TDBEdit
    Left = 224
    Top = 154
    Width = 120
    Height = 21
    DataSource = DS_Outra_Tributacao
    DataField = 'IMPOSTO_CREDITADO'
  end
  object chkLiberadoImposto: TCheckBox
    Left = 352
    Top = 156
    Width = 24
    Height = 17
    Hint = 'Alterar o valor do imposto'
    ShowHint = True
  end
end
